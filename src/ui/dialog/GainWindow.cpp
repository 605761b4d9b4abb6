/*
 * Shows a grid of reward cells and, on the button, launches one flight per cell before closing
 * itself after a delay. It loads no atlas of its own, so build() and ready() run straight on
 * arrival. start() connects the button that build() made. Finger presses on the cells run
 * separately, through a tracker and a weak pointer to the pressed cell.
 */
#include "ui/dialog/GainWindow.h"
#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/DataQty.h"
#include "manager/UIManager.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/display/TouchManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/DialogParts.h"
#include "ui/symbol/NewGainSymbol.h"

namespace orvo {

namespace {
constexpr int kTitleHeight = 40;
constexpr double kTitleY = 20;
constexpr int kTitleSize = 48;
constexpr int kContentHeight = 60;
constexpr double kContentY = 60;
constexpr double kGridY = 180;
constexpr int kColumns = 5;
constexpr int kColumnGap = 10;
constexpr double kButtonTopAboveBottom = 75;
constexpr int kStandInButtonWidth = 200;
constexpr int kStandInButtonHeight = 70;
}  // namespace

GainWindow::GainWindow(int pw, int ph, std::string title, std::string content, DataQtyList gains)
    : Window(pw, ph), title_(std::move(title)), content_(std::move(content)), gains_(std::move(gains)) {}

GainWindow::~GainWindow() = default;

void GainWindow::addedToStage() {
    build();
    ready();
}

void GainWindow::build() {
    titleField_ = DialogParts::makeText(pw(), kTitleHeight, title_, kTitleSize, DialogParts::WHITE);
    titleField_->setY(kTitleY);
    addChild(titleField_);
    contentField_ =
        DialogParts::makeText(pw(), kContentHeight, content_, UIConfig::LARGE_KOR_SIZE(), DialogParts::WHITE);
    contentField_->setY(kContentY);
    addChild(contentField_);

    grid_ = std::make_shared<GridContainer>(CELL_SIZE, CELL_SIZE, kColumns, 1, kColumnGap);
    for (const auto& gain : gains_) {
        // Only plain quantities are rewards the player can see land; anything else has no cell.
        if (!std::dynamic_pointer_cast<DataQty>(gain)) continue;
        grid_->add(NewGainSymbol::make(CELL_SIZE, CELL_SIZE, gain, ICON_SCALE));
    }
    // Measured after the cells are added; a full row of five cells of 140 with gaps of 10 is 740
    // wide.
    grid_->setPosition((pw() - grid_->bounds().width) * 0.5, kGridY);
    addChild(grid_);
    trackCellPresses();

    yesBtn_ = std::make_shared<platform::Button>(
        DialogParts::mainTextureOrStandIn(YES_BTN, kStandInButtonWidth, kStandInButtonHeight));
    yesBtn_->setPosition((pw() - yesBtn_->width()) * 0.5, ph() - kButtonTopAboveBottom);
    addChild(yesBtn_);
}

void GainWindow::trackCellPresses() {
    // The middle callback stays empty: only the press and the release change a cell.
    cellPresses_ = std::make_unique<TouchManager>(
        grid_, -1, lifetime().guard([this](platform::TouchEvent&) { onCellPressed(); }), TouchManager::Callback{},
        lifetime().guard([this](platform::TouchEvent&) { onCellReleased(); }));
}

void GainWindow::onCellPressed() {
    auto* cell = cellPresses_->getAncesstorOfTouchTargetByClass<NewGainSymbol>();
    // The touch may land on the grid but on no cell.
    if (!cell) return;
    cell->showTouchBegan();
    // Remembered so that the release restores this same cell wherever the finger lifts; held
    // weakly so that a cell cleared meanwhile is not kept alive.
    pressedCell_ = std::static_pointer_cast<NewGainSymbol>(cell->shared_from_this());
}

void GainWindow::onCellReleased() {
    if (auto cell = pressedCell_.lock()) cell->showTouchEnded();
    pressedCell_.reset();
}

void GainWindow::start() {
    Window::start();
    // The button's own trigger: the flights make their own sounds.
    yesBtn_->addEventListener(platform::Button::kTriggered, lifetime().guard([this](platform::Event& event) {
        event.stopPropagation();
        onYes();
    }));
}

void GainWindow::onYes() {
    // Three gains close after 0.2 * 4 = 0.8 seconds, while the last of their flights starts at
    // 0.2. Gains that got no cell still lengthen the delay.
    const double closeDelay = CLOSE_STEP_SECONDS * double(gains_.size() + 1);
    const auto& cells = grid_->symbols();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto* cell = dynamic_cast<NewGainSymbol*>(cells[i].get());
        if (!cell) continue;
        const auto& icon = cell->iconImg();
        // The icon's position is taken as relative to its cell and turned into global coordinates;
        // without an icon the flight starts at the cell's origin.
        const platform::Point from =
            icon ? cell->localToGlobal({icon->x(), icon->y()}) : cell->localToGlobal({0, 0});
        UIManager::current().showFlysingSymbol(cell->dataQty(), from, double(i) * FLIGHT_GAP_SECONDS);
        // Hidden rather than removed, so the list being walked does not change and the reward is
        // not seen twice.
        cell->setVisible(false);
    }
    // The delayed call may come after the window has gone, so it must neither keep it alive nor
    // use a bare pointer.
    std::weak_ptr<GainWindow> weak = std::static_pointer_cast<GainWindow>(shared_from_this());
    SuperManager::gameFrame().juggler().delayCall(
        [weak] {
            if (auto window = weak.lock()) window->dispatchCloseEvent();
        },
        closeDelay);
}

void GainWindow::removedFromStage() {
    // The tracker watches the grid, so it is shut down before the grid is cleared.
    if (cellPresses_) cellPresses_->purge();
    cellPresses_.reset();
    if (grid_) grid_->clear(true);
    removeChildren(0, -1, true);
}

}  // namespace orvo
