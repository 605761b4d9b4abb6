#pragma once

#include <memory>

#include "log/AdverLog.h"
#include "net/trade/TradeProblem.h"
#include "platform/display/Button.h"
#include "ui/selling/TradeWindow.h"

namespace orvo {

class AdverLogSymbol;
class GridContainer;
class GridScroller;
class MyAdverPanel;
class TradeNotice;

// The billboard ("광고판") over the whole screen: the panel of the player's own advert at the top
// right and a card for every other player's advert, ended ones too, two to a column in a strip that
// scrolls sideways; a tap on a card opens that player's stall. Both are read anew at every opening,
// together; a read that failed says so where its part would be, with a button that reads again.
// Answers that arrive after the window closed change nothing on it.
class AdverWindow : public TradeWindow {
public:
    static constexpr const char* TITLE_TEXT = "광고판";
    static constexpr const char* TITLE_PLATE = "factory_recipe_default.png";
    // Every card's picture: the villager's icon.
    static constexpr const char* CARD_PICTURE = "8_1";
    static constexpr int VIEW_WIDTH = 1120;
    static constexpr int VIEW_HEIGHT = 440;
    static constexpr int ROWS = 2;
    static constexpr int ATLAS_WIDTH = 1024;
    static constexpr int ATLAS_HEIGHT = 512;
    // The back reaches this far beyond each edge of the window.
    static constexpr double BACK_OVERHANG = 100;

    AdverWindow(int pw, int ph);
    ~AdverWindow() override;

    // Rebuilds the cards from adverLogs of Me as last read: every advert but the player's own.
    void showSymbols(const AdverLogList& cards);
    // Shows the advert the form just posted in the own-advert panel.
    void showMyAdverLog(const AdverLogPtr& adverLog);

    // Each null until the window's pictures have loaded (the panel: until the own advert was read).
    const std::shared_ptr<MyAdverPanel>& myAdverPanel() const { return myAdverPanel_; }
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<TradeNotice>& boardNotice() const { return boardNotice_; }
    const std::shared_ptr<TradeNotice>& myAdverNotice() const { return myAdverNotice_; }
    // The card of the advert of that player, or null.
    AdverLogSymbol* cardOf(const std::string& playerId) const;

protected:
    void build() override;
    void removedFromStage() override;

private:
    void addTitle();
    void addBoard();
    void readMyAdvert();
    void showMyAdvert(const AdverLogPtr& adverLog);
    void readBoard();
    void onCardTapped();

    std::shared_ptr<MyAdverPanel> myAdverPanel_;
    std::shared_ptr<TradeNotice> myAdverNotice_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<TradeNotice> boardNotice_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
