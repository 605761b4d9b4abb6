/*
 * Builds the price dialog once its atlas has loaded, then turns a press on a pay button into a
 * payment, the caller's function and a request to close. addedToStage() starts the load, whose
 * callback runs build() and then ready(); start() fills the grid that build() made, so it must
 * come later. Both pay buttons are made at the same spot, and one coverage test decides which of
 * them shows. Leaving the stage gives the atlas back and brings the frame's gauges up to date.
 */
#include "ui/dialog/UpgradeWindow.h"
#include "app/SuperManager.h"
#include "log/Me.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/CostWindow.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"
#include "ui/dialog/DialogPayment.h"
#include "ui/symbol/NewDataQtyLogSymbol.h"

namespace orvo {

namespace {
constexpr double kGridX = 100;
constexpr int kColumns = 10;
constexpr int kButtonWidth = 400;
constexpr int kButtonHeight = 80;
constexpr double kButtonBelowBottom = 80;
constexpr int kButtonTextSize = 36;
}  // namespace

UpgradeWindow::UpgradeWindow(int pw, int ph, DataQtyList costs, ApplyFunc applyFunc)
    : Window(pw, ph),
      costs_(std::move(costs)),
      applyFunc_(std::move(applyFunc)),
      atlas_(std::make_unique<DialogAtlas>(DialogParts::PRICE_ATLAS)) {}

UpgradeWindow::~UpgradeWindow() = default;

void UpgradeWindow::addedToStage() {
    atlas_->load([this] {
        build();
        ready();
    });
}

void UpgradeWindow::build() {
    titleField_ =
        DialogParts::addPriceFrame(*this, pw(), ph(), atlas_->texture(DialogParts::PRICE_BACK), TITLE_TEXT);

    closeBtn_ = DialogParts::makeCloseButton();
    closeBtn_->setPosition(pw() - closeBtn_->width(), 0);
    addChild(closeBtn_);

    // Tested once, while building: this class does not swap the two buttons again if the player's
    // holdings change while the dialog is open.
    const bool covered = DialogPayment::covers(costs_);
    upgradeBtn_ = makeBottomButton(TITLE_TEXT);
    upgradeBtn_->setTextFormat(DialogParts::korFormat(kButtonTextSize, DialogParts::WHITE));
    upgradeBtn_->setVisible(covered);
    diaBtn_ = makeBottomButton(CostWindow::diaButtonText(DialogPayment::lackCost(costs_)));
    diaBtn_->setVisible(!covered);

    grid_ = std::make_shared<GridContainer>(DialogParts::PRICE_CELL_WIDTH, DialogParts::PRICE_CELL_HEIGHT, kColumns, 1);
    grid_->setPosition(kGridX, 0);
    addChild(grid_);

    SuperManager::eventManager().addButtonTriggerEvents(
        {upgradeBtn_, diaBtn_, closeBtn_}, lifetime().guard([this](platform::Event& event) { onButton(event); }));
}

std::shared_ptr<platform::Button> UpgradeWindow::makeBottomButton(const std::string& text) {
    auto button = DialogParts::makeWideButton(kButtonWidth, kButtonHeight, text);
    // Centred across the dialog but placed under its bottom edge: with pw 1000 and ph 600 the
    // button's corner is at 300, 680.
    button->setPosition((pw() - kButtonWidth) * 0.5, ph() + kButtonBelowBottom);
    addChild(button);
    return button;
}

void UpgradeWindow::onButton(platform::Event& event) {
    // The current target is the object the listener was added to, so the comparison still finds
    // the button when the touch began on something inside it.
    const auto* pressed = event.currentTarget();
    if (pressed == upgradeBtn_.get()) {
        onUpgrade();
    } else if (pressed == diaBtn_.get()) {
        onDia();
    } else if (pressed == closeBtn_.get()) {
        onClose();
    }
}

void UpgradeWindow::start() {
    Window::start();
    for (const auto& cost : costs_) {
        grid_->add(NewDataQtyLogSymbol::make(DialogParts::PRICE_CELL_WIDTH, DialogParts::PRICE_CELL_HEIGHT, cost, 1));
    }
}

void UpgradeWindow::onUpgrade() {
    if (isClosing()) return;
    DialogPayment::payOrTell(costs_, DialogParts::ITEMS_SHORT_TEXT, [this](const DataQtyList& toPay) { payAndClose(toPay); });
}

void UpgradeWindow::onDia() {
    if (isClosing()) return;
    // The list to pay is derived from the costs and need not equal costs_; the caller's function
    // receives the list that payOrTell() hands to the callback.
    DialogPayment::payOrTell(DialogPayment::diaButtonPaymentOf(costs_), DialogParts::ITEMS_SHORT_TEXT,
                             [this](const DataQtyList& toPay) { payAndClose(toPay); });
}

// The upgrade runs while the dialog is still on screen; the closing that follows makes any
// further press do nothing.
void UpgradeWindow::payAndClose(const DataQtyList& toPay) {
    // The caller's function may take every window away; this one must live to ask to close.
    const auto keepAlive = shared_from_this();
    // Calling an empty std::function throws, so a dialog made without a function skips the call
    // and still closes.
    if (applyFunc_) applyFunc_(toPay);
    dispatchCloseEvent();
}

void UpgradeWindow::onClose() { dispatchCloseEvent(); }

void UpgradeWindow::removedFromStage() {
    atlas_->release();
    if (SuperManager::hasGameFrame()) {
        auto& frame = SuperManager::gameFrame();
        if (auto* gnb = frame.gnbContainer(); gnb && frame.me()) {
            gnb->refreshDiaGage(frame.me()->dia());
            gnb->refreshInvenGage(frame.me()->siloQty());
        }
    }
    // The grid is made in build(), so a dialog taken off the stage before its atlas arrived has
    // none to clear.
    if (grid_) grid_->clear(true);
    removeChildren(0, -1, true);
}

}  // namespace orvo
