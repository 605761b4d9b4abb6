/*
 * Builds a price dialog once its atlas load has ended and turns each pay press into a payment the
 * caller carries out later. build() creates the grid that start() fills, so it has to run first.
 * Both pay buttons sit on the same spot; build() picks the visible one from the inventory at that
 * moment, while the presses ask DialogPayment again.
 */
#include "ui/dialog/CostWindow.h"
#include "app/SuperManager.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"
#include "ui/dialog/DialogPayment.h"
#include "ui/symbol/NewDataQtyLogSymbol.h"

namespace orvo {

namespace {
constexpr double kGridY = 120;
constexpr int kColumns = 10;
constexpr int kColumnGap = 10;
constexpr int kButtonWidth = 480;
constexpr int kButtonHeight = 80;
constexpr int kButtonTextSize = 36;
}  // namespace

CostWindow::CostWindow(int pw, int ph, std::string title, std::string desc, DataQtyList costs,
                       ApplyFunc applyFunc)
    : Window(pw, ph),
      title_(std::move(title)),
      desc_(std::move(desc)),
      costs_(std::move(costs)),
      applyFunc_(std::move(applyFunc)),
      atlas_(std::make_unique<DialogAtlas>(DialogParts::PRICE_ATLAS)) {}

CostWindow::~CostWindow() = default;

// The shortfall arrives as a negative quantity, so -30 reads "다이아30개로 바로실행".
std::string CostWindow::diaButtonText(std::int64_t lackCost) {
    const std::int64_t price = lackCost < 0 ? -lackCost : lackCost;
    return "다이아" + std::to_string(price) + "개로 바로실행";
}

void CostWindow::addedToStage() {
    atlas_->load([this] {
        build();
        ready();
    });
}

void CostWindow::build() {
    titleField_ = DialogParts::addPriceFrame(*this, pw(), ph(), atlas_->texture(DialogParts::PRICE_BACK), title_);

    grid_ = std::make_shared<GridContainer>(DialogParts::PRICE_CELL_WIDTH, DialogParts::PRICE_CELL_HEIGHT, kColumns, 1, kColumnGap);
    grid_->setY(kGridY);
    addChild(grid_);

    closeBtn_ = DialogParts::makeCloseButton();
    closeBtn_->setPosition(pw() - closeBtn_->width(), 0);
    addChild(closeBtn_);

    // Decided once: items that arrive later do not swap the buttons, and onDia() then pays the
    // costs themselves.
    const bool covered = DialogPayment::covers(costs_);
    applyBtn_ = makeCenteredButton(APPLY_TEXT);
    applyBtn_->setVisible(covered);
    diaBtn_ = makeCenteredButton(diaButtonText(DialogPayment::lackCost(costs_)));
    diaBtn_->setVisible(!covered);

    auto& events = SuperManager::eventManager();
    events.addButtonTriggerEvent(*applyBtn_, lifetime().guard([this](platform::Event&) { onApply(); }));
    events.addButtonTriggerEvent(*diaBtn_, lifetime().guard([this](platform::Event&) { onDia(); }));
    events.addButtonTriggerEvent(*closeBtn_, lifetime().guard([this](platform::Event&) { onClose(); }));
}

std::shared_ptr<platform::Button> CostWindow::makeCenteredButton(const std::string& text) {
    auto button = DialogParts::makeWideButton(kButtonWidth, kButtonHeight, text);
    button->setTextFormat(DialogParts::korFormat(kButtonTextSize, DialogParts::WHITE));
    button->setPivot(kButtonWidth * 0.5, kButtonHeight * 0.5);
    // The pivot is the button's centre, so it straddles the bottom edge: 40 of its 80 units of
    // height hang below ph.
    button->setPosition(pw() * 0.5, ph());
    addChild(button);
    return button;
}

void CostWindow::start() {
    Window::start();
    for (const auto& cost : costs_) {
        grid_->add(NewDataQtyLogSymbol::make(DialogParts::PRICE_CELL_WIDTH, DialogParts::PRICE_CELL_HEIGHT, cost, 1));
    }
    // Centred only after the cells are in, since the bounds grow with them: a row 440 wide in a
    // dialog 800 wide starts at x 180.
    grid_->setX((pw() - grid_->bounds().width) * 0.5);
}

void CostWindow::onApply() {
    // A press during closing is ignored, so it cannot replace a payment already lined up.
    if (isClosing()) return;
    DialogPayment::payOrTell(costs_, NOT_ENOUGH_TEXT, [this](const DataQtyList& toPay) { payAfterClose(toPay); });
}

void CostWindow::onDia() {
    if (isClosing()) return;
    // Telling the player here, where doing nothing would leave a button that seems dead.
    DialogPayment::payOrTell(DialogPayment::diaButtonPaymentOf(costs_), DialogParts::ITEMS_SHORT_TEXT,
                             [this](const DataQtyList& toPay) { payAfterClose(toPay); });
}

// The caller pays once the dialog has gone, so what it opens does not lie under a closing dialog.
void CostWindow::payAfterClose(const DataQtyList& toPay) {
    // Both values are copied: in onDia() toPay refers to a temporary list that is gone once the
    // press returns. The function is set before the close is requested, so it is in place however
    // soon the close ends.
    setAfterCloseFunc([applyFunc = applyFunc_, toPay] {
        if (applyFunc) applyFunc(toPay);
    });
    dispatchCloseEvent();
}

void CostWindow::onClose() { dispatchCloseEvent(); }

void CostWindow::removedFromStage() {
    // Also stops a load still under way, so build() cannot run on a dialog that has left; in that
    // case grid_ is still null.
    atlas_->release();
    if (grid_) grid_->clear(true);
    removeChildren(0, -1, true);
}

}  // namespace orvo
