/*
 * Fills a sideways strip with one seller's listings and leads a tap on a cell through the price
 * question to a purchase. build() creates the notice, grid and scroller, and readStall() uses them
 * unchecked, so build() must have run before start(). A read first empties the strip, then its
 * answer fills it with cells that carry their own listing; the tap and the purchase work from the
 * cell, not from an index into listings_. The cost window's answer and the purchase's answer both
 * hold the cell weakly.
 */
#include "ui/adver/AdverLogWindow.h"

#include "app/SuperManager.h"
#include "data/IHasIcon.h"
#include "eventType/TouchEventType.h"
#include "manager/WindowManager.h"
#include "net/trade/TradeService.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/ui/ScrollDirection.h"
#include "ui/adver/AdverLogSymbol.h"
#include "ui/dialog/DialogParts.h"
#include "ui/selling/SellingLogSymbol.h"
#include "ui/selling/TradeNotice.h"
#include "ui/selling/TradeScreenParts.h"

namespace orvo {

namespace {
constexpr double kTitleY = 22;
constexpr double kTitleHeight = 56;
constexpr int kTitleSize = 34;
constexpr double kGridY = 92;
constexpr double kCloseInset = 8;

WindowManager& windows() { return SuperManager::windowManager(); }

}  // namespace

// adverLog_ is taken from symbol_, not from the parameter, which has been moved from by then; this
// relies on symbol_ being declared before adverLog_ in the class.
AdverLogWindow::AdverLogWindow(int pw, int ph, std::shared_ptr<AdverLogSymbol> symbol)
    : TradeWindow(pw, ph, ATLAS_SIZE, ATLAS_SIZE),
      symbol_(std::move(symbol)),
      adverLog_(symbol_ ? symbol_->adverLog() : nullptr) {}

AdverLogWindow::~AdverLogWindow() = default;

std::string AdverLogWindow::sellerId() const { return adverLog_ ? adverLog_->key() : std::string(); }

void AdverLogWindow::build() {
    addBack(pw(), ph());
    // The seller's ranch name, as the seller typed it.
    titleTF_ = TradeScreenParts::text(VIEW_WIDTH, kTitleHeight, adverLog_ ? adverLog_->name() : "", kTitleSize,
                                      0x3A2A10);
    titleTF_->setPosition((pw() - VIEW_WIDTH) / 2.0, kTitleY);
    addChild(titleTF_);
    addGrid();
    closeBtn_ = DialogParts::addCloseButton(*this, pw() - kCloseInset, kCloseInset);
}

// Two cells to a column, column after column: a strip that scrolls sideways reaches every listing.
void AdverLogWindow::addGrid() {
    grid_ = std::make_shared<GridContainer>(SYMBOL_WIDTH, SYMBOL_HEIGHT, ROWS, ROWS);
    grid_->setFillColumns(true);
    auto list = addCellList(grid_, VIEW_WIDTH, VIEW_HEIGHT, ScrollDirection::HORIZONTAL, (pw() - VIEW_WIDTH) / 2.0,
                            kGridY, [this] { onGridTapped(); }, [this] { readStall(); });
    scroller_ = list.scroller;
    notice_ = list.notice;
}

void AdverLogWindow::start() {
    TradeWindow::start();
    readStall();
}

void AdverLogWindow::readStall() {
    // The old listings go before the service is asked for, so a closed service or a failed read
    // leaves its notice over an empty strip, not over stale cells.
    notice_->hide();
    listings_.clear();
    showListings(listings_);
    TradeService* trade = TradeScreenParts::service();
    if (!trade) return notice_->show(TradeProblem::closed());
    trade->purchases().open(sellerId(), whileOpen([this](const SellingLogList& listings) {
                                listings_ = listings;
                                showListings(listings_);
                            }),
                            whileOpen([this](const TradeProblem& problem) {
                                if (!problem.text.empty()) notice_->show(problem);
                            }));
}

void AdverLogWindow::showListings(const SellingLogList& listings) {
    icons().clear();
    grid_->clear(true);
    for (const auto& listing : listings) {
        // A skipped listing shifts the cells after it: with the second of three empty, the third
        // sits in cell 1 while its index in listings_ is 2.
        if (listing->isEmpty()) continue;
        const auto icon = icons().iconOf(dynamic_cast<const IHasIcon*>(listing->data().get()));
        grid_->add(SellingLogSymbol::make(SYMBOL_WIDTH, SYMBOL_HEIGHT, listing, icon, 1, false));
    }
    scroller_->updateContentBounds();
}

// The service is asked at each call; the window keeps no flag of its own that would have to be
// reset when a purchase ends or fails.
bool AdverLogWindow::takesPurchases() const {
    TradeService* trade = TradeScreenParts::service();
    return trade && !trade->purchases().isPurchasePending();
}

// Every cell asks the price, a sold one too: the purchase's own read tells what became of it.
void AdverLogWindow::onGridTapped() {
    auto* touched = scroller_->getAncesstorOfTouchTargetByClass<SellingLogSymbol>();
    if (!touched || !touched->sellingLog() || !takesPurchases()) return;
    auto cell = std::static_pointer_cast<SellingLogSymbol>(touched->shared_from_this());
    // The cost window may outlast the cell. The weak pointer then lets the answer lapse, so
    // nothing is bought from a cell that has left the grid.
    windows().openCostWindow(COST_TITLE, "", {cell->sellingLog()->coinCost()},
                             whileOpen([this, weakCell = std::weak_ptr<SellingLogSymbol>(cell)](const DataQtyList& costs) {
                                 if (auto shown = weakCell.lock()) buy(shown, costs);
                             }));
}

void AdverLogWindow::buy(const std::shared_ptr<SellingLogSymbol>& cell, const DataQtyList& costs) {
    TradeService* trade = TradeScreenParts::service();
    if (!trade) return;
    std::weak_ptr<SellingLogSymbol> weakCell = cell;
    // Success and failure both redraw, since a refused purchase can also reveal that the listing
    // is sold. The cell may be gone when the answer comes.
    auto redraw = [weakCell] {
        if (auto shown = weakCell.lock()) shown->refresh();
    };
    trade->purchases().buy(sellerId(), cell->sellingLog(), costs, whileOpen([redraw](const SellingLogPtr&) { redraw(); }),
                           whileOpen([redraw](const TradeProblem& problem) {
                               redraw();
                               if (!problem.text.empty()) windows().openAlert(problem.text);
                           }));
}

void AdverLogWindow::removedFromStage() {
    // The grid is null when the window leaves the stage before build() has run.
    if (grid_) grid_->clear(true);
    TradeWindow::removedFromStage();
}

}  // namespace orvo
