/*
 * Runs the board on which the player fills the train's orders. build makes the cards and the bonus
 * list from the station's log, start joins the ticker and wires the taps, and tick moves the
 * clock. A tap reaches fill either directly, when the goods are there, or later through the cost
 * window. fill redraws the cards, and the order that finishes the board leads on to completeBoard,
 * which grants the bonus, sends the train away and closes the window after the gain window has
 * called back.
 */
#include "ui/station/StationWindow.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/GameConfig.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "log/object/StationLog.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/blockView/TrainView.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/ToolTipTouchHelper.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"
#include "ui/station/StationBoard.h"
#include "ui/station/StationCountdown.h"
#include "ui/station/StationOrderSymbol.h"
#include "ui/symbol/HorDataQtySymbol.h"

namespace orvo {

namespace {
constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr int kColumnGap = 30;
constexpr int kRowGap = 20;
constexpr double kGridY = 210;
// The region's top edge lies this far above the cards: 210 - 30 = 180.
constexpr double kRegionMargin = 30;
constexpr double kCountdownY = 130;
constexpr double kKeeperX = 170;
constexpr int kBonusCellWidth = 200;
constexpr int kBonusCellHeight = 60;
constexpr int kBonusRows = 4;
constexpr int kBonusGap = 10;
constexpr double kBonusIconScale = 0.6;
constexpr int kBonusTextSize = 30;
constexpr double kBonusX = 1020;
constexpr double kBonusY = 250;
constexpr double kBonusBackMargin = 20;
constexpr int kSkipWidth = 180;
constexpr int kSkipHeight = 60;
constexpr double kSkipFromBottom = 80;
}  // namespace

StationWindow::StationWindow(const std::shared_ptr<StationView>& stationView)
    : AtlasWindow(-1, -1, ATLAS_FILE) {
    setStationView(stationView);
}

// Covers a window destroyed without removedFromStage, which otherwise takes it off the ticker.
StationWindow::~StationWindow() { SuperManager::ticker().remove(this); }

// Sets the view and its log together, so that the two belong to the same station. build reads the
// log for the cards, the bonus and the clock, so it has to be set before then.
void StationWindow::setStationView(const std::shared_ptr<StationView>& stationView) {
    stationView_ = stationView;
    stationLog_ = stationView ? stationView->stationLog() : nullptr;
}

// Children added later lie on top, so the pictures come before the cards, the bonus and the clock
// that stand on them.
void StationWindow::build() {
    addPictures();
    addCards();
    addBonus();
    countdown_ = std::make_shared<StationCountdown>();
    countdown_->setPosition((pw() - StationCountdown::WIDTH) / 2.0, kCountdownY);
    addChild(countdown_);
    // Gives the clock a value at once, since ticks begin only with start. Without a log it shows
    // zero.
    countdown_->show(stationLog_ ? stationLog_->leftTime() : 0);
    if (SuperManager::gameFrame().isDeveloperRun()) addDeveloperSkip();
}

// The keeper stands at the left edge, the orders lie on their region in the middle under the
// countdown's plate, and the bonus on its back at the right.
void StationWindow::addPictures() {
    if (auto keeper = atlas().image(KEEPER_PICTURE)) {
        // The pivot at the bottom middle lets the keeper stand on the window's lower edge at any
        // picture height.
        keeper->setPivot(keeper->width() / 2, keeper->height());
        keeper->setPosition(kKeeperX, ph());
        keeper->setTouchable(false);
        addChild(keeper);
    }
    if (auto region = atlas().image(REGION_PICTURE)) {
        region->setPosition((pw() - region->width()) / 2, kGridY - kRegionMargin);
        region->setTouchable(false);
        addChild(region);
    }
    if (auto plate = atlas().image(LEFT_TIME_PICTURE)) {
        plate->setPivot(plate->width() / 2, plate->height() / 2);
        // Centres the plate on the clock at 130 + 20 = 150.
        plate->setPosition(pw() / 2.0, kCountdownY + StationCountdown::HEIGHT / 2.0);
        plate->setTouchable(false);
        addChild(plate);
    }
    if (auto back = atlas().image(REWARD_BACK_PICTURE)) {
        // The back begins at 1000, 230, which is 20 to the left of and above the bonus cells.
        back->setPosition(kBonusX - kBonusBackMargin, kBonusY - kBonusBackMargin);
        back->setTouchable(false);
        addChild(back);
    }
}

void StationWindow::addCards() {
    grid_ = std::make_shared<GridContainer>(StationOrderSymbol::WIDTH, StationOrderSymbol::HEIGHT, kColumns, kRows,
                                            kColumnGap, kRowGap);
    // The full row is 3 * 167 + 2 * 30 = 561 wide. It is computed and not measured, so the grid
    // keeps its place even with fewer cards or none.
    const double width = kColumns * StationOrderSymbol::WIDTH + (kColumns - 1) * kColumnGap;
    grid_->setPosition((pw() - width) / 2, kGridY);
    addChild(grid_);
    const TextureAssetHelper* helper = atlas().assetHelper();
    // Each card keeps a reference to the atlas's helper, so none can be made without it. The empty
    // grid stays in place, and start and fill can still walk it.
    if (!stationLog_ || !helper) return;
    for (const auto& order : stationLog_->orders()) grid_->add(StationOrderSymbol::make(order, *helper));
}

void StationWindow::addBonus() {
    completeGainGrid_ = std::make_shared<GridContainer>(kBonusCellWidth, kBonusCellHeight, 1, kBonusRows, 0, kBonusGap);
    completeGainGrid_->setPosition(kBonusX, kBonusY);
    // The bonus is for display alone and takes no touches.
    completeGainGrid_->setTouchable(false);
    addChild(completeGainGrid_);
    if (!stationLog_) return;
    for (const auto& gain : stationLog_->completeGains()) {
        auto cell = HorDataQtySymbol::make(kBonusCellWidth, kBonusCellHeight, gain, kBonusIconScale, kBonusTextSize);
        cell->qtyTF()->setColor(DialogParts::WHITE);
        completeGainGrid_->add(cell);
    }
}

void StationWindow::addDeveloperSkip() {
    skipBtn_ = Helper::displayObjectHelper().createDummyButton(kSkipWidth, kSkipHeight, SKIP_TEXT);
    skipBtn_->setPosition((pw() - kSkipWidth) / 2.0, ph() - kSkipFromBottom);
    addChild(skipBtn_);
    // Shares its guard pattern with the card taps: the bare this is wrapped in the window's
    // lifetime.
    SuperManager::eventManager().addButtonTriggerEvent(
        *skipBtn_, lifetime().guard([this](platform::Event&) { skipRunning(); }));
}

void StationWindow::start() {
    Window::start();
    // No grid means that build has not run, and there is nothing yet to tick, to tap or to
    // explain.
    if (!grid_) return;
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
    if (auto* layer = parent()) {
        toolTips_ = std::make_unique<ToolTipTouchHelper>(
            grid_, std::static_pointer_cast<platform::DisplayObjectContainer>(layer->shared_from_this()));
    }
    // The tap goes on up, so the press-and-hold tooltip sees it too.
    for (const auto& symbol : grid_->symbols()) {
        // addCards puts nothing but StationOrderSymbol into this grid, which is what makes the
        // static cast valid. The pointer is weak because the handler is attached to the card
        // itself, and a strong one could keep the card alive through its own listener.
        std::weak_ptr<StationOrderSymbol> weakCard = std::static_pointer_cast<StationOrderSymbol>(symbol);
        SuperManager::eventManager().addTapEvent(
            symbol,
            lifetime().guard([this, weakCard](platform::DisplayObject&) {
                if (auto card = weakCard.lock()) onCardTapped(*card);
            }),
            false);
    }
}

void StationWindow::tick() {
    // Moves the clock and nothing else; the cards are redrawn by fill.
    if (countdown_ && stationLog_) countdown_->show(stationLog_->leftTime());
}

// Without the goods the cost dialog offers the 10 diamonds (or, to a player short of them, its own
// price for what is missing); it hands back what the player agreed to pay.
void StationWindow::onCardTapped(StationOrderSymbol& card) {
    if (!wasStarted() || isClosing()) return;
    const auto& order = card.stationOrder();
    Me* me = SuperManager::me();
    // A tap is ignored without an order or a player, on an order already complete, and on one the
    // board's rules do not let be filled.
    if (!order || !me || order->isComplete() || !StationBoard::canBeFilled(*order)) return;
    if (StationBoard::hasGoods(*me, *order)) {
        // With the goods at hand the order's own cost is paid straight away, without a dialog.
        fill(card, order->cost());
        return;
    }
    // The dialog answers later, when the window or the card may be gone, so both are held weakly
    // and locked again in the answer.
    std::weak_ptr<StationWindow> weakWindow = std::static_pointer_cast<StationWindow>(shared_from_this());
    std::weak_ptr<StationOrderSymbol> weakCard = std::static_pointer_cast<StationOrderSymbol>(card.shared_from_this());
    SuperManager::windowManager().openCostWindow(
        ITEMS_SHORT_TITLE, "", StationBoard::diamondCost(), [weakWindow, weakCard](const DataQtyList& paid) {
            auto window = weakWindow.lock();
            auto card = weakCard.lock();
            // An empty list means that no payment was agreed. Otherwise its first entry becomes
            // the cost in place of the goods.
            if (window && card && !paid.empty()) window->fill(*card, paid.front());
        });
}

void StationWindow::fill(StationOrderSymbol& card, const IDataQtyPtr& cost) {
    Me* me = SuperManager::me();
    // Checked again although onCardTapped did so, because the cost window may answer after the
    // state has changed.
    if (!me || isClosing() || !card.stationOrder()) return;
    // A refused fill leaves here, before the items fly out, the cards are redrawn or SOLD is sent.
    if (!StationBoard::fill(*me, stationLog_, *card.stationOrder(), cost)) return;
    const auto station = stationView();
    MapView* map = MapView::ofGameFrame();
    if (map && station) map->showItemsOut(card.stationOrder()->gains(), station->x(), station->y());
    // Every card is redrawn and not just this one: paying 5 of a good lowers the count shown on
    // another card that asks for the same good.
    for (const auto& symbol : grid_->symbols()) symbol->refresh();
    if (StationBoard::isComplete(*stationLog_)) completeBoard();
    // Sent after each successful fill, and for the last order after the board's completion has
    // been handled.
    dispatchEventWith(SOLD, false);
}

void StationWindow::completeBoard() {
    Me* me = SuperManager::me();
    if (!me) return;
    // The bonus comes back as a list so that the gain window can show what was given.
    const DataQtyList bonus = StationBoard::complete(*me, stationLog_, DataManager::current().gameConfig(),
                                                     SuperManager::localNotificationManager());
    sendTrainAway();
    std::weak_ptr<StationWindow> weakWindow = std::static_pointer_cast<StationWindow>(shared_from_this());
    SuperManager::windowManager().openGainWindow(COMPLETE_TITLE, COMPLETE_TEXT, bonus, [weakWindow] {
        SuperManager::uiManager().refreshGNBGages();
        // The window stays open beneath the gain window and closes from its callback. The gages
        // are refreshed there even if this window has gone in the meantime.
        if (auto window = weakWindow.lock()) window->dispatchCloseEvent();
    });
}

// Ends the running cycle without the gain window, so the close follows at once.
void StationWindow::skipRunning() {
    if (!wasStarted() || isClosing()) return;
    Me* me = SuperManager::me();
    if (!me) return;
    StationBoard::skipRunning(*me, stationLog_, DataManager::current().gameConfig());
    sendTrainAway();
    dispatchCloseEvent();
}

void StationWindow::sendTrainAway() {
    // The map is told by an event, and without a map the departure is simply not shown; the log
    // has been changed by then.
    if (MapView* map = MapView::ofGameFrame()) map->dispatchEventWith(TrainView::LEAVE, false);
}

void StationWindow::removedFromStage() {
    SuperManager::ticker().remove(this);
    // The tooltips watch the cards, so they are disposed of before the grid is cleared. The base's
    // own removal comes last, after this window has let go of its parts.
    if (toolTips_) toolTips_->dispose();
    toolTips_.reset();
    if (grid_) grid_->clear(true);
    if (completeGainGrid_) completeGainGrid_->clear(true);
    AtlasWindow::removedFromStage();
}

}  // namespace orvo
