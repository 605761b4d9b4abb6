#pragma once

#include <cstdint>
#include <memory>

#include "helper/LifetimeToken.h"
#include "log/object/QuestLog.h"
#include "manager/IQuestColumn.h"
#include "platform/core/Event.h"
#include "platform/display/Sprite.h"

namespace orvo {

class GridContainer;
class GridScroller;
class QuestLogSymbol;
class QuestWindow;

// The quest column of the HUD: one cell per active quest, the newest on top, in a scroller that
// comes to rest on multiples of 20 units. A tap on a cell opens the quest (its first tap takes the
// "new" mark away and plays the villager's lines over the window), books a quest whose goals are all
// met and opens its window; once the window of a booked quest has closed, the column tells the game,
// gives the quests that follow and rebuilds itself. The HUD makes it, once the game frame is
// installed (the scroller runs on the frame's scheduler), and places it.
class GNBQuestPanel : public platform::Sprite, public IQuestColumn {
public:
    static constexpr std::int32_t SYMBOL_SIZE = 120;
    static constexpr std::int32_t ROW_GAP = 10;
    static constexpr std::int32_t SCROLL_STEP = 20;
    // The scroller shows a little beyond the column on every side, so the marks are not cut.
    static constexpr double VIEW_MARGIN = 20;
    static constexpr double POP_SECONDS = 0.2;
    static constexpr double POP_STAGGER_SECONDS = 0.1;
    static constexpr double POP_FROM_SCALE = 0.01;

    GNBQuestPanel(std::int32_t pw, std::int32_t ph);
    ~GNBQuestPanel() override;

    // Rebuilds the column from the active quests: complete ones first, then the newest first, each
    // cell popping in 0.1 s after the one above. From then on the quest rules tell the column of every
    // new measuring.
    void showQuestSymbols();
    // Every cell shows its "enough" mark as its quest now stands.
    void showEnoughQuestTips() override;

    std::int32_t pw() const { return pw_; }
    std::int32_t ph() const { return ph_; }
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    // The HUD switches the column's touchability together with the scroller's, for tutorials.
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    // The cell of the last tap; null before one, or once the column was rebuilt.
    std::shared_ptr<QuestLogSymbol> selectedSymbol() const { return selected_.lock(); }

private:
    void onTap(platform::Event& event);
    QuestLogSymbol* cellOf(platform::DisplayObject* touched) const;
    void tapCell(QuestLogSymbol& cell);
    void openQuestWindow(const std::shared_ptr<QuestWindow>& window, const QuestLogPtr& questLog);
    void playWordsOverQuestWindow(const std::shared_ptr<QuestWindow>& window);
    void afterQuestWindow(const QuestLogPtr& questLog);
    std::weak_ptr<GNBQuestPanel> weakSelf();

    std::int32_t pw_;
    std::int32_t ph_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<GridContainer> grid_;
    std::weak_ptr<QuestLogSymbol> selected_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
