/*
 * Runs the player's stall from reading it to posting goods and collecting coins. build lays out
 * the list and the buttons and starts readStall, whose answer fills the grid and enables okBtn_.
 * That button opens the selector window; its SELECTED event leads through onSelected to a post,
 * and onPosted adds the new cell and closes the selector. A tap on a sold cell goes to collect,
 * which redraws the list from the service. read_ and invenWindow_ together decide whether a
 * selector may open, and the service's answers are wrapped in whileOpen.
 */
#include "ui/selling/MySellingWindow.h"

#include "app/SuperManager.h"
#include "data/item/Item.h"
#include "eventType/TouchEventType.h"
#include "manager/WindowManager.h"
#include "net/trade/TradeService.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/ui/ScrollDirection.h"
#include "toolkit/widget/MinMaxQtySelector.h"
#include "ui/dialog/DialogParts.h"
#include "ui/selling/InvenSelectEventType.h"
#include "ui/selling/InvenSelectPanel.h"
#include "ui/selling/MySellingLogSymbol.h"
#include "ui/selling/TradeNotice.h"
#include "ui/selling/TradeScreenParts.h"
#include "ui/window/InvenWindow.h"

namespace orvo {

namespace {
constexpr double kGridX = 40;
constexpr double kGridY = 30;
constexpr int kOkWidth = 260;
constexpr int kOkHeight = 70;
constexpr double kOkBottomInset = 22;
// The close button's centre sits just inside the window's top right corner, clear of the list.
constexpr double kCloseInset = 8;

WindowManager& windows() { return SuperManager::windowManager(); }

}  // namespace

MySellingWindow::MySellingWindow(int pw, int ph) : TradeWindow(pw, ph, ATLAS_SIZE, ATLAS_SIZE) {}

MySellingWindow::~MySellingWindow() = default;

void MySellingWindow::build() {
    addBack(pw(), ph());
    addGrid();
    addButtons();
    // Comes last, because it uses the grid, the scroller, the notice and okBtn_ made by the steps
    // before it.
    readStall();
}

void MySellingWindow::addGrid() {
    // Four cells of 220 and three gaps of 20 make 940, exactly VIEW_WIDTH; a change of one of
    // these sizes has to keep that sum.
    grid_ = std::make_shared<GridContainer>(SYMBOL_WIDTH, SYMBOL_HEIGHT, COLUMNS, 2, GAP, GAP);
    auto list = addCellList(grid_, VIEW_WIDTH, VIEW_HEIGHT, ScrollDirection::VERTICAL, kGridX, kGridY,
                            [this] { onGridTapped(); }, [this] { readStall(); });
    scroller_ = list.scroller;
    notice_ = list.notice;
}

void MySellingWindow::addButtons() {
    okBtn_ = TradeScreenParts::button(kOkWidth, kOkHeight, OK_TEXT);
    // In a window 640 high the button starts at 548, below the list, which ends at 530.
    okBtn_->setPosition((pw() - kOkWidth) / 2.0, ph() - kOkBottomInset - kOkHeight);
    okBtn_->setEnabled(false);
    addChild(okBtn_);
    SuperManager::eventManager().addButtonTriggerEvent(*okBtn_,
                                                       lifetime().guard([this](platform::Event&) { openSelector(); }));
    closeBtn_ = DialogParts::addCloseButton(*this, pw() - kCloseInset, kCloseInset);
}

// The listings shown so far go at once: until the answer they may no longer be the stall's.
void MySellingWindow::readStall() {
    // Goes back to false on a repeated read too, so that openSelector refuses until the new answer
    // is there.
    read_ = false;
    okBtn_->setEnabled(false);
    // The icon atlas is emptied together with the grid whose cells draw from it; appendCell fills
    // both again.
    icons().clear();
    grid_->clear(true);
    scroller_->updateContentBounds();
    notice_->hide();
    TradeService* trade = TradeScreenParts::service();
    // read_ stays false here and okBtn_ disabled, so nothing can be posted without a service.
    if (!trade) return showProblem(TradeProblem::closed());
    trade->myStall().open(whileOpen([this](const SellingLogList& listings) {
                              read_ = true;
                              okBtn_->setEnabled(true);
                              showListings(listings);
                          }),
                          whileOpen([this](const TradeProblem& problem) { showProblem(problem); }));
}

// Builds the whole list anew, both for the first answer and after a collect, so it may be called
// repeatedly without doubling cells.
void MySellingWindow::showListings(const SellingLogList& listings) {
    icons().clear();
    grid_->clear(true);
    notice_->hide();
    for (const auto& listing : listings) {
        // Empty listings get no cell, so a cell's place in the grid need not match the listing's
        // place in the list.
        if (!listing->isEmpty()) appendCell(listing);
    }
    scroller_->updateContentBounds();
}

void MySellingWindow::appendCell(const SellingLogPtr& listing) {
    // The cast gives null when the listing has no data or its data has no icon; the atlas then
    // looks for its placeholder picture.
    const auto icon = icons().iconOf(dynamic_cast<const IHasIcon*>(listing->data().get()));
    grid_->add(MySellingLogSymbol::make(SYMBOL_WIDTH, SYMBOL_HEIGHT, listing, icon, 1, false));
}

void MySellingWindow::showProblem(const TradeProblem& problem) {
    if (problem.text.empty()) return;
    notice_->show(problem);
}

void MySellingWindow::openSelector() {
    // The weak pointer allows one selector at a time, yet does not keep its window alive: once
    // that window is gone, the button works again.
    if (!read_ || invenWindow_.lock()) return;
    auto inven = windows().openInvenSelectWindow();
    if (!inven) return;
    invenWindow_ = inven;
    // The listener ids are kept because stopListeningToSelector needs them to remove exactly these
    // two listeners.
    selectedListener_ = inven->addEventListener(
        InvenSelectEventType::SELECTED, lifetime().guard([this](platform::Event& event) { onSelected(event); }));
    canceledListener_ = inven->addEventListener(InvenSelectEventType::CANCELED,
                                                lifetime().guard([this](platform::Event& event) {
                                                    event.stopPropagation();
                                                    closeSelector();
                                                }));
}

// The selector stays open, and listened to, until the post has gone through: a failed post leaves
// the choice for another try.
void MySellingWindow::onSelected(platform::Event& event) {
    // The event bubbles towards the root; it is dealt with here and goes no further up.
    event.stopPropagation();
    const auto inven = invenWindow_.lock();
    const auto* selection = event.dataAs<InvenSelection>();
    TradeService* trade = TradeScreenParts::service();
    if (!inven || !selection || !selection->dataQty || !trade) return;
    const auto& panel = inven->invenSelectPanel();
    // Disabled before the post goes out, so that a second press cannot send the same goods while
    // the answer is pending.
    panel->okBtn()->setEnabled(false);
    // The price passed is that of one piece, read from the selector, because selection->cost holds
    // the price of the whole lot: for 10 goods at 100 each it passes 100, not 1,000.
    const bool sent = trade->myStall().post(selection->dataQty->key(), selection->dataQty->qty(),
                                            panel->priceSelector()->qty(),
                                            whileOpen([this](const SellingLogPtr& listing) { onPosted(listing); }),
                                            whileOpen([this](const TradeProblem& problem) { onPostProblem(problem); }));
    // When post returns false the button is given back at once, so the player can press it again.
    if (!sent) panel->okBtn()->setEnabled(true);
}

// Appended at the end, as listed, until the next opening sorts the stall again.
void MySellingWindow::onPosted(const SellingLogPtr& listing) {
    appendCell(listing);
    scroller_->updateContentBounds();
    closeSelector();
}

void MySellingWindow::onPostProblem(const TradeProblem& problem) {
    const auto inven = invenWindow_.lock();
    // The selector may have been closed while the post was under way; the alert below is shown all
    // the same.
    if (inven && inven->invenSelectPanel()) inven->invenSelectPanel()->okBtn()->setEnabled(true);
    // Goods whose post has no known outcome stay set aside until the stall is read again.
    if (problem.kind == TradeProblem::Kind::Unsettled) closeSelector();
    if (!problem.text.empty()) windows().openAlert(problem.text);
}

void MySellingWindow::stopListeningToSelector() {
    // If the window no longer exists there is nothing to remove, and only the ids are set back to
    // 0.
    if (const auto inven = invenWindow_.lock()) {
        inven->removeEventListener(InvenSelectEventType::SELECTED, selectedListener_);
        inven->removeEventListener(InvenSelectEventType::CANCELED, canceledListener_);
    }
    selectedListener_ = canceledListener_ = 0;
}

void MySellingWindow::closeSelector() {
    // The local pointer keeps the window alive after invenWindow_ is reset. Listening ends and the
    // member is cleared before the close event goes out, so whatever the closing sets off finds no
    // selector registered here.
    const auto inven = invenWindow_.lock();
    stopListeningToSelector();
    invenWindow_.reset();
    if (inven) inven->dispatchCloseEvent();
}

void MySellingWindow::onGridTapped() {
    // Null when the tap landed between cells. Cells that are not sold do not react.
    const auto* cell = scroller_->getAncesstorOfTouchTargetByClass<MySellingLogSymbol>();
    if (cell && cell->sellingLog() && cell->sellingLog()->isSold()) collect(cell->sellingLog());
}

void MySellingWindow::collect(const SellingLogPtr& listing) {
    TradeService* trade = TradeScreenParts::service();
    if (!trade) return;
    // The answer comes later, so the service is looked up again instead of using the pointer
    // captured now. The amount in the answer is ignored, and the list is redrawn from the
    // service's listings.
    trade->myStall().collect(listing, whileOpen([this](std::int64_t) {
                                 if (TradeService* now = TradeScreenParts::service())
                                     showListings(now->myStall().shownListings());
                             }),
                             whileOpen([this](const TradeProblem& problem) {
                                 // The stored listing changed: the stall as it now stands.
                                 if (problem.kind == TradeProblem::Kind::Changed) return readStall();
                                 if (!problem.text.empty()) windows().openAlert(problem.text);
                             }));
}

void MySellingWindow::removedFromStage() {
    stopListeningToSelector();
    // The grid is still null when the window leaves the stage before build has run.
    if (grid_) grid_->clear(true);
    TradeWindow::removedFromStage();
}

}  // namespace orvo
