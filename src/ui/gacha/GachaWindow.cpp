/*
 * Shows one card for each GachaMachine the current DataManager returns, in a horizontal scroller.
 * addedToStage listens for the cards' START event and loads the skeletal asset; when the load
 * calls back, build fills the grid and ready follows. A START event returns to onStart, which
 * opens a GachaWheelWindow with the card's machine and the same asset object. removedFromStage
 * clears the grid and releases that asset.
 */
#include "ui/gacha/GachaWindow.h"

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/meta/GachaMachine.h"
#include "manager/WindowManager.h"
#include "platform/display/Rectangle.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/gacha/GachaMachineSymbol.h"
#include "ui/gacha/GachaWheelWindow.h"
#include "ui/gacha/GachaWindowEventType.h"
#include "ui/window/WindowArmatureAsset.h"

namespace orvo {

namespace {
// Three cards of 360 fill 1080 units, centred across the screen.
constexpr int kThreeCardsWidth = 1080;
constexpr int kListY = 200;
constexpr int kCardSidePadding = 40;
constexpr int kMaxCards = 100;
constexpr int kCloseWidth = 90;
constexpr int kCloseHeight = 60;
// The close button's right edge keeps this far in from the screen's right edge.
constexpr double kCloseRightMargin = 20;
constexpr double kCloseY = 20;
}  // namespace

GachaWindow::GachaWindow(int pw, int ph)
    : Window(pw, ph), armatureAsset_(std::make_shared<WindowArmatureAsset>(ARMATURE_FILE)) {}

GachaWindow::~GachaWindow() = default;

// built_ makes a second arrival return at once, so the listener is not registered twice and the
// grid is not built again.
void GachaWindow::addedToStage() {
    if (built_) return;
    built_ = true;
    addEventListener(GachaWindowEventType::START, lifetime().guard([this](platform::Event& event) { onStart(event); }));
    armatureAsset_->load(lifetime().guard([this] {
        build();
        ready();
    }));
}

void GachaWindow::build() {
    grid_ = std::make_shared<GridContainer>(GachaMachineSymbol::WIDTH, GachaMachineSymbol::HEIGHT, kMaxCards, 1, 0, 0,
                                            Padding(0, kCardSidePadding, 0, kCardSidePadding));
    scroller_ = std::make_shared<GridScroller>(SuperManager::gameFrame().juggler(), pw(), GachaMachineSymbol::HEIGHT,
                                               "horizontal",
                                               platform::Rectangle(0, 0, pw(), GachaMachineSymbol::HEIGHT));
    // At a width of 1280 the row starts at x = (1280 - 1080) / 2 = 100; at 960 it starts at -60,
    // left of the screen's edge.
    scroller_->setPosition((pw() - kThreeCardsWidth) / 2, kListY);
    scroller_->add(grid_);
    addChild(scroller_);
    addMachines();
    // The cards go in after the scroller has taken the grid, so the bounds are updated once the
    // row is complete.
    scroller_->updateContentBounds();
    addCloseButton();
}

void GachaWindow::addMachines() {
    for (const auto& machine : DataManager::current().getAllDataAs<GachaMachine>()) {
        grid_->add(GachaMachineSymbol::make(GachaMachineSymbol::WIDTH, GachaMachineSymbol::HEIGHT, machine,
                                            armatureAsset_));
    }
}

// Kept on the screen: 65 in from the right edge, the button's 90 units would stand out of it.
void GachaWindow::addCloseButton() {
    closeBtn_ = Helper::displayObjectHelper().createDummyButton(kCloseWidth, kCloseHeight, CLOSE_TEXT);
    closeBtn_->setPosition(pw() - kCloseWidth - kCloseRightMargin, kCloseY);
    addChild(closeBtn_);
    SuperManager::eventManager().addButtonTriggerEvent(
        *closeBtn_, lifetime().guard([this](platform::Event&) { dispatchCloseEvent(); }));
}

void GachaWindow::onStart(platform::Event& event) {
    // Stopped before the checks below, so a START event that opens nothing still goes no further
    // up.
    event.stopPropagation();
    auto* card = dynamic_cast<GachaMachineSymbol*>(event.target());
    if (!card || !card->gachaMachine() || isClosing()) return;
    SuperManager::windowManager().openWindow(
        std::make_shared<GachaWheelWindow>(pw(), ph(), card->gachaMachine(), armatureAsset_));
}

void GachaWindow::removedFromStage() {
    // The grid is null when the window leaves before its asset has loaded, because build runs only
    // from the load's callback.
    if (grid_) grid_->clear(true);
    armatureAsset_->release();
}

}  // namespace orvo
