#pragma once

#include <memory>

#include "platform/display/Button.h"
#include "ui/window/AtlasWindow.h"

namespace orvo {

class GridContainer;
class GridScroller;
class NpcCard;
class TextureAssetHelper;

// The frame of the two full-screen villager lists: the "npcList" atlas, a close button at the top
// right and one row of villager cards in a horizontal drag scroller, centred when it is narrower
// than the screen. The cards are made afresh each time the list starts and dropped when it leaves.
class NpcCardsWindow : public AtlasWindow {
public:
    static constexpr const char* ATLAS_FILE = "npcList.png";
    static constexpr int CARD_GAP = 10;

    NpcCardsWindow(int pw, int ph, int sideMargin, bool closeShrinksWhenDown);
    ~NpcCardsWindow() override;

    // Null until the list's atlas has loaded.
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }

    void start() override;

protected:
    void removedFromStage() override;
    // The cards of this list, in order.
    virtual void addCards() = 0;
    // A tap that did not scroll landed on this card.
    virtual void onCardTapped(NpcCard& card) = 0;
    void addCard(const std::shared_ptr<NpcCard>& card);
    const TextureAssetHelper* assetHelper() const;

private:
    void build() override;
    void centreRow();

    int sideMargin_;
    bool closeShrinksWhenDown_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<GridContainer> grid_;
};

}  // namespace orvo
