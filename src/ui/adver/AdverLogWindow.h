#pragma once

#include <memory>
#include <string>

#include "log/AdverLog.h"
#include "log/SellingLog.h"
#include "net/trade/TradeProblem.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/selling/TradeWindow.h"

namespace orvo {

class AdverLogSymbol;
class GridContainer;
class GridScroller;
class SellingLogSymbol;
class TradeNotice;

// Another player's stall, opened from that player's card on the billboard: the listings as read
// when the window started, two to a column in a strip that scrolls sideways. A tap on a listing, sold
// ones too, asks the price in the cost window and then buys it; while a purchase is pending no cell
// takes taps. A listing found sold or gone turns sold with "구매하지 못했습니다.이미 판매되었습니다".
class AdverLogWindow : public TradeWindow {
public:
    static constexpr int WIDTH = 1120;
    static constexpr int HEIGHT = 560;
    static constexpr int SYMBOL_WIDTH = 220;
    static constexpr int SYMBOL_HEIGHT = 220;
    static constexpr int ROWS = 2;
    static constexpr int VIEW_WIDTH = 880;
    static constexpr int VIEW_HEIGHT = 440;
    static constexpr int ATLAS_SIZE = 512;
    static constexpr const char* COST_TITLE = "구입하기";

    AdverLogWindow(int pw, int ph, std::shared_ptr<AdverLogSymbol> symbol);
    ~AdverLogWindow() override;

    // Reads the seller's stall once the show has ended.
    void start() override;

    const std::shared_ptr<AdverLogSymbol>& symbol() const { return symbol_; }
    const AdverLogPtr& adverLog() const { return adverLog_; }
    // The seller's listings as read.
    const SellingLogList& sellingLogs() const { return listings_; }
    // Whether a tap on a cell may start a purchase now.
    bool takesPurchases() const;

    // Each null until the window's pictures have loaded.
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<platform::TextField>& titleTF() const { return titleTF_; }
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    const std::shared_ptr<TradeNotice>& notice() const { return notice_; }

protected:
    void build() override;
    void removedFromStage() override;

private:
    void addGrid();
    void readStall();
    void showListings(const SellingLogList& listings);
    void onGridTapped();
    void buy(const std::shared_ptr<SellingLogSymbol>& cell, const DataQtyList& costs);
    std::string sellerId() const;

    std::shared_ptr<AdverLogSymbol> symbol_;
    AdverLogPtr adverLog_;
    SellingLogList listings_;
    std::shared_ptr<platform::TextField> titleTF_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<TradeNotice> notice_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
