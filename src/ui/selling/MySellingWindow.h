#pragma once

#include <memory>

#include "log/SellingLog.h"
#include "net/trade/TradeProblem.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Button.h"
#include "ui/selling/TradeWindow.h"

namespace orvo {

class GridContainer;
class GridScroller;
class InvenWindow;
class MySellingLogSymbol;
class TradeNotice;

// The player's own stall: every listing of the player's folder, oldest first, four to a row in a
// list that scrolls down; "상품등록" lists goods chosen in the silo's selector, and a tap on a sold
// listing collects its coins. The stall is read anew at every opening. While the read is on its way
// or has failed, the stall shows no listings and takes no new ones; a failed read says so, with a
// button that reads again. Answers that arrive after the window closed change nothing on it (the
// trade itself still settles).
class MySellingWindow : public TradeWindow {
public:
    static constexpr int WIDTH = 1020;
    static constexpr int HEIGHT = 640;
    static constexpr int SYMBOL_WIDTH = 220;
    static constexpr int SYMBOL_HEIGHT = 220;
    static constexpr int COLUMNS = 4;
    static constexpr int GAP = 20;
    static constexpr int VIEW_WIDTH = 940;
    static constexpr int VIEW_HEIGHT = 500;
    static constexpr int ATLAS_SIZE = 512;
    static constexpr const char* OK_TEXT = "상품등록";

    MySellingWindow(int pw, int ph);
    ~MySellingWindow() override;

    // Each null until the window's pictures have loaded.
    const std::shared_ptr<platform::Button>& okBtn() const { return okBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    const std::shared_ptr<TradeNotice>& notice() const { return notice_; }
    // The silo in selling mode while it is open for this stall.
    std::shared_ptr<InvenWindow> invenWindow() const { return invenWindow_.lock(); }
    // The stall has been read: its listings are shown and new ones may be listed.
    bool isRead() const { return read_; }

protected:
    void build() override;
    void removedFromStage() override;

private:
    void addGrid();
    void addButtons();
    void readStall();
    void showListings(const SellingLogList& listings);
    void appendCell(const SellingLogPtr& listing);
    void showProblem(const TradeProblem& problem);
    void openSelector();
    void onSelected(platform::Event& event);
    void onPosted(const SellingLogPtr& listing);
    void onPostProblem(const TradeProblem& problem);
    void stopListeningToSelector();
    void closeSelector();
    void onGridTapped();
    void collect(const SellingLogPtr& listing);

    bool read_ = false;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<TradeNotice> notice_;
    std::shared_ptr<platform::Button> okBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::weak_ptr<InvenWindow> invenWindow_;
    platform::ListenerId selectedListener_ = 0;
    platform::ListenerId canceledListener_ = 0;
};

}  // namespace orvo
