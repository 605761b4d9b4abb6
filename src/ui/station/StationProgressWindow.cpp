/*
 * Runs the wait between two trains. build lays the window out and joins the ticker; each tick then
 * either rewrites the clock and the diamond price or, once the log reports that the next cycle
 * runs, asks for the window to close. Both ways to shorten the wait change the log through
 * StationWait first and then tell the map by bringTrainIn. A video can outlast the window, so its
 * callbacks reach the window and the view through weak pointers but keep the log alive.
 */
#include "ui/station/StationProgressWindow.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "bridge/NativeBridge.h"
#include "data/DataManager.h"
#include "conf/GameConfig.h"
#include "log/Me.h"
#include "log/object/StationLog.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/SkipIconButton.h"
#include "toolkit/widget/ToolTipTouchHelper.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"
#include "ui/station/StationCountdown.h"
#include "ui/station/StationWait.h"
#include "ui/station/StationWindow.h"
#include "ui/symbol/IconSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kTitleY = 40;
constexpr int kTitleHeight = 70;
constexpr int kTitleSize = 48;
constexpr double kCountdownY = 122;
constexpr double kRegionY = 190;
// The board's picture, smaller here, so that the buttons stay clear of it.
constexpr double kRegionScale = 0.85;
constexpr double kCaptionY = 215;
constexpr int kCaptionHeight = 60;
constexpr int kCaptionSize = 40;
constexpr double kExpectedY = 300;
constexpr int kExpectedCellWidth = 167;
constexpr int kExpectedCellHeight = 173;
constexpr int kExpectedGap = 10;
constexpr int kIconCellSize = 160;
constexpr int kMaxExpected = 6;
constexpr int kButtonWidth = 360;
constexpr int kButtonHeight = 90;
constexpr double kButtonsFromBottom = 110;
// The two centres lie 0.4 of the window's width apart, so buttons 360 wide stay clear of each
// other when the window is wider than 900.
constexpr double kDiaSkipShare = 0.3;
constexpr double kVideoShare = 0.7;
constexpr int kButtonTextSize = 34;

std::int64_t now() { return SuperManager::ticker().currentTime(); }

int minPerDia() { return DataManager::current().gameConfig().minPerDia(); }

// The next cycle runs: the map sees it at once and grows the train into its place.
void bringTrainIn(const std::shared_ptr<StationView>& stationView) {
    // The caller has already started the cycle in the log. A view or map that is gone is passed
    // over, and the new cycle stands regardless.
    if (stationView) stationView->tick();
    if (MapView* map = MapView::ofGameFrame()) map->enterTrainView();
}
}  // namespace

// The log is taken from the view once and held strongly, so the clock and the price go on working
// if the view disappears. Without a view there is no log, and the first tick closes the window.
StationProgressWindow::StationProgressWindow(const std::shared_ptr<StationView>& stationView)
    : AtlasWindow(-1, -1, StationWindow::ATLAS_FILE),
      stationView_(stationView),
      stationLog_(stationView ? stationView->stationLog() : nullptr) {
    setUseBlackClose(true);
}

// Repeats the removal done in removedFromStage, for a window destroyed without passing through it.
StationProgressWindow::~StationProgressWindow() { SuperManager::ticker().remove(this); }

std::string StationProgressWindow::skipText(std::int64_t price) { return "      " + std::to_string(price) + "으로 스킵"; }

// The order matters: pictures go in first to lie beneath the texts and the clock, refresh needs
// both countdown_ and diaSkipBtn_, and the ticker comes last so that tick finds everything made.
void StationProgressWindow::build() {
    addPictures();
    addTexts();
    countdown_ = std::make_shared<StationCountdown>();
    countdown_->setPosition((pw() - StationCountdown::WIDTH) / 2.0, kCountdownY);
    addChild(countdown_);
    addExpectedGoods();
    addButtons();
    refresh();
    // The shared pointer from the base is not an ITickable, hence the cast across to that
    // interface. The window must itself be owned by a shared_ptr.
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
}

void StationProgressWindow::addPictures() {
    if (auto region = atlas().image(StationWindow::REGION_PICTURE)) {
        region->setScale(kRegionScale);
        region->setPosition((pw() - region->width() * kRegionScale) / 2, kRegionY);
        region->setTouchable(false);
        addChild(region);
    }
    if (auto plate = atlas().image(StationWindow::LEFT_TIME_PICTURE)) {
        plate->setPivot(plate->width() / 2, plate->height() / 2);
        // With its pivot in the middle, the plate is centred at 122 + 20 = 142, the middle of the
        // clock, whatever the picture's size.
        plate->setPosition(pw() / 2.0, kCountdownY + StationCountdown::HEIGHT / 2.0);
        plate->setTouchable(false);
        addChild(plate);
    }
}

void StationProgressWindow::addTexts() {
    auto title = DialogParts::makeText(pw(), kTitleHeight, TITLE_TEXT, kTitleSize, DialogParts::WHITE);
    title->setY(kTitleY);
    addChild(title);
    auto caption = DialogParts::makeText(pw(), kCaptionHeight, EXPECTED_TEXT, kCaptionSize, DialogParts::WHITE);
    caption->setY(kCaptionY);
    addChild(caption);
}

// The cycle's orders come in runs of one good, so a cell for each change of good shows every good
// of the coming cycle once.
void StationProgressWindow::addExpectedGoods() {
    expectedGrid_ = std::make_shared<GridContainer>(kExpectedCellWidth, kExpectedCellHeight, kMaxExpected, 1,
                                                    kExpectedGap);
    std::string previous;
    if (stationLog_) {
        for (const auto& order : stationLog_->orders()) {
            const auto& cost = order ? order->cost() : nullptr;
            // Comparing with the previous good alone relies on the runs: A A B gives two cells,
            // while A B A would give three. An order without a cost is skipped and does not break
            // a run.
            if (!cost || cost->key() == previous) continue;
            previous = cost->key();
            auto icon = SymbolHelper::makeIcon(cost->data().get());
            // Half of 160 puts the icon at 80, 80, the middle of its cell.
            icon->setPosition(kIconCellSize / 2.0, kIconCellSize / 2.0);
            auto cell = std::make_shared<IconSymbol>(kIconCellSize, kIconCellSize, icon, 1);
            cell->setHasIcon(std::dynamic_pointer_cast<IHasIcon>(cost->data()));
            expectedGrid_->add(cell);
        }
    }
    // Measured after the cells are in, so the row is centred for the goods found and not for the
    // six it has room for.
    const double width = expectedGrid_->bounds().width;
    expectedGrid_->setPosition((pw() - width) / 2, kExpectedY);
    addChild(expectedGrid_);
}

void StationProgressWindow::addButtons() {
    auto& events = SuperManager::eventManager();
    diaSkipBtn_ = std::make_shared<SkipIconButton>(DialogParts::mainTextureOrStandIn(SKIP_BACK, kButtonWidth, kButtonHeight),
                                                   skipText(price()));
    diaSkipBtn_->setTextFormat(DialogParts::korFormat(kButtonTextSize, DialogParts::WHITE));
    diaSkipBtn_->setPivot(diaSkipBtn_->width() / 2, diaSkipBtn_->height() / 2);
    diaSkipBtn_->setPosition(pw() * kDiaSkipShare, ph() - kButtonsFromBottom);
    // Stays disabled until start, as does the video button below; the handlers check wasStarted as
    // well.
    diaSkipBtn_->setEnabled(false);
    addChild(diaSkipBtn_);
    // The handler captures a bare this, which is why it is passed through the window's lifetime
    // guard.
    events.addButtonTriggerEvent(*diaSkipBtn_, lifetime().guard([this](platform::Event&) { onDiaSkip(); }));

    videoBtn_ = DialogParts::makeWideButton(kButtonWidth, kButtonHeight, VIDEO_TEXT);
    videoBtn_->setTextFormat(DialogParts::korFormat(kButtonTextSize, DialogParts::WHITE));
    videoBtn_->setPivot(kButtonWidth / 2.0, kButtonHeight / 2.0);
    videoBtn_->setPosition(pw() * kVideoShare, ph() - kButtonsFromBottom);
    videoBtn_->setEnabled(false);
    addChild(videoBtn_);
    events.addButtonTriggerEvent(*videoBtn_, lifetime().guard([this](platform::Event&) { onVideo(); }));
}

void StationProgressWindow::start() {
    Window::start();
    // Without this button build has not run. Both buttons are made in the same call, so one check
    // covers the two.
    if (!diaSkipBtn_) return;
    diaSkipBtn_->setEnabled(true);
    videoBtn_->setEnabled(true);
    // The tooltips are given the window's parent as their layer, so they are made only when the
    // window has one.
    if (auto* layer = parent()) {
        toolTips_ = std::make_unique<ToolTipTouchHelper>(
            expectedGrid_, std::static_pointer_cast<platform::DisplayObjectContainer>(layer->shared_from_this()));
    }
}

void StationProgressWindow::tick() {
    // Checked first, so that a window on its way out does not ask to be closed again on each tick.
    if (isClosing()) return;
    if (!stationLog_ || stationLog_->isNextIng()) {
        dispatchCloseEvent();
        return;
    }
    refresh();
}

void StationProgressWindow::refresh() {
    if (!stationLog_) return;
    // The difference turns negative once the start time has passed; the clock shows that as zero.
    countdown_->show(stationLog_->nextStartTime() - now());
    diaSkipBtn_->setText(skipText(price()));
}

std::int64_t StationProgressWindow::price() const {
    return stationLog_ ? StationWait::skipPrice(stationLog_->nextStartTime() - now(), minPerDia()) : 0;
}

void StationProgressWindow::onDiaSkip() {
    if (!wasStarted() || isClosing()) return;
    Me* me = SuperManager::me();
    // The waiting state is tested here too, so that a refusal below can mean one thing, too few
    // diamonds, and the alert is the right answer to it.
    if (!me || !stationLog_ || !stationLog_->isWaiting()) return;
    // The price is worked out again from the present time and not read from the label, so the
    // player pays what the wait costs at the moment of the press.
    if (!StationWait::skipForDiamonds(*me, stationLog_, now(), minPerDia())) {
        SuperManager::windowManager().openAlert(StationWait::DIA_SHORT_TEXT);
        return;
    }
    bringTrainIn(stationView());
    dispatchCloseEvent();
}

// The video answers later, perhaps after this window has gone (a level-up closes every window):
// the train it earned is called all the same.
void StationProgressWindow::onVideo() {
    if (!wasStarted() || isClosing()) return;
    // Hiding the button prevents a second video from being asked for while the first is pending.
    // The diamond button stays usable.
    videoBtn_->setVisible(false);
    setUseBlackClose(false);
    std::weak_ptr<StationProgressWindow> weakWindow =
        std::static_pointer_cast<StationProgressWindow>(shared_from_this());
    std::weak_ptr<StationView> weakView = stationView_;
    // A strong copy: the reward must still reach the log after the window has been destroyed.
    auto stationLog = stationLog_;
    SuperManager::nativeBridge().showRewardedVideo(
        StationWait::VIDEO_PLACEMENT,
        [weakWindow, weakView, stationLog](const nlohmann::json&) {
            Me* me = SuperManager::me();
            // If diamonds called the train while the video ran, the station no longer waits,
            // callTrain answers false and the map is not told a second time.
            if (me && StationWait::callTrain(*me, stationLog)) bringTrainIn(weakView.lock());
            if (auto window = weakWindow.lock()) window->dispatchCloseEvent();
        },
        [weakWindow](const nlohmann::json&) {
            platform::logInfo("the station's video ended without its reward; the train keeps its time");
            if (auto window = weakWindow.lock()) window->giveChoicesBack();
        });
}

// Without the reward the player gets the video button and the backdrop close back.
void StationProgressWindow::giveChoicesBack() {
    // A window already closing keeps its choices hidden.
    if (isClosing()) return;
    videoBtn_->setVisible(true);
    setUseBlackClose(true);
}

// The ticker goes first so that no tick meets a half-cleared window, and the tooltips are disposed
// of before the grid they watch is emptied. The null checks cover a window removed before it was
// built.
void StationProgressWindow::removedFromStage() {
    SuperManager::ticker().remove(this);
    if (toolTips_) toolTips_->dispose();
    toolTips_.reset();
    if (expectedGrid_) expectedGrid_->clear(true);
    AtlasWindow::removedFromStage();
}

}  // namespace orvo
