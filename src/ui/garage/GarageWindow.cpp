/*
 * Lets the player pick customers' orders for a garage's truck and sends it off. addedToStage()
 * creates the choice and loads two atlases in turn, with build() between them and ready() after
 * the second. start() lists the cards and listens for taps, which run through onCardTapped() and
 * toggle() into choice_; showChoice() redraws the counter, time, cards and rewards from it.
 * onStart() hands the choice to GarageTrip, then tells the map and closes. Leaving the stage
 * clears the choice, so goods set aside are freed even when no trip was started.
 */
#include "ui/garage/GarageWindow.h"

#include <string>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/UIConfig.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "log/object/GarageLog.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "platform/core/Log.h"
#include "platform/display/Rectangle.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "eventType/TouchEventType.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"
#include "ui/garage/GarageTrip.h"
#include "ui/garage/TruckOrderChoice.h"
#include "ui/symbol/HorDataQtySymbol.h"
#include "ui/symbol/TruckGuestLogSymbol.h"

namespace orvo {

namespace {
constexpr int kCardGap = 30;
constexpr int kMaxCards = 100;
constexpr double kCardsY = 162;
constexpr double kBoxTop = 480;
constexpr int kCounterWidth = 180;
constexpr int kBoxHeight = 60;
constexpr double kRefreshFromCentre = 120;
constexpr double kRefreshLabelGap = 20;
constexpr int kRefreshLabelWidth = 160;
constexpr double kTimeX = 800;
// The values measured from the bottom are taken off ph(), so these parts follow the screen's
// height: at a height of 720 the time box stands at 560. The fixed x values do not follow its
// width.
constexpr double kTimeFromBottom = 160;
constexpr int kTimeWidth = 240;
constexpr double kGainsX = 680;
constexpr double kGainsFromBottom = 90;
constexpr int kGainsWidth = 360;
constexpr int kGainCellWidth = 160;
constexpr int kGainCellHeight = 80;
constexpr double kGainIconScale = 0.5;
constexpr int kGainTextSize = 36;
constexpr int kMaxGainCells = 10;
constexpr double kStartX = 1078;
constexpr double kStartFromBottom = 186;
constexpr double kTruckShopX = 180;
constexpr double kTruckShopBelowBottom = 200;
constexpr double kCloseInset = 40;
constexpr int kTextSize = 36;
constexpr std::uint32_t kBoxColor = 0x000000;
constexpr double kBoxAlpha = 0.5;
// Stand-in sizes of the pictures, used only while the atlas lacks them.
constexpr int kStandInButtonSize = 120;

std::shared_ptr<platform::DisplayObject> box(int width, int height) {
    // A radius of half the height makes the ends full half circles: 30 for a box 60 high.
    auto back = ShapeHelper::makeRoundRect(width, height, height / 2.0, kBoxColor, kBoxAlpha);
    back->setTouchable(false);
    return back;
}

std::int64_t now() { return SuperManager::ticker().currentTime(); }
}  // namespace

// The atlases are just set up here; their loading starts in addedToStage().
GarageWindow::GarageWindow(int pw, int ph, const std::shared_ptr<GarageView>& garageView)
    : Window(pw, ph),
      garageView_(garageView),
      garageLog_(garageView ? garageView->garageLog() : nullptr),
      atlas_(std::make_unique<DialogAtlas>(ATLAS_FILE, platform::TextureFormat::BgraPacked4444)),
      guestAtlas_(std::make_unique<DialogAtlas>(GUEST_ATLAS_FILE)) {}

GarageWindow::~GarageWindow() = default;

// Customers of levels reached since the last opening get their records before anything is listed.
void GarageWindow::addedToStage() {
    // A second arrival on the stage must not create a new choice or load the atlases again.
    if (built_) return;
    built_ = true;
    if (Me* me = SuperManager::me()) {
        me->checkNewTruckGuests();
        // The choice needs both a player and a garage record. Without it the window still opens,
        // shows 0/0 and answers the start button with an alert.
        if (garageLog_) choice_ = std::make_unique<TruckOrderChoice>(*me, garageLog_);
    }
    if (!choice_) platform::logWarning("garage window: no player or no garage record; no order can be chosen");
    // The loads are nested, so ready() waits for both atlases and the controls already exist when
    // it comes. The guards tie the callbacks to the window, which may be gone before a load ends.
    atlas_->load(lifetime().guard([this] {
        build();
        guestAtlas_->load(lifetime().guard([this] { ready(); }));
    }));
}

void GarageWindow::build() {
    grid_ = std::make_shared<GridContainer>(TruckGuestLogSymbol::WIDTH, TruckGuestLogSymbol::HEIGHT, kMaxCards, 1,
                                            kCardGap, 0, Padding(0, kCardGap, 0, kCardGap));
    // The customers' pictures ride over the cards' top edges: the row shows everything above the
    // cards up to the window's top, and cuts the cards only at the screen's sides.
    scroller_ = std::make_shared<GridScroller>(
        SuperManager::gameFrame().juggler(), pw(), TruckGuestLogSymbol::HEIGHT, "horizontal",
        platform::Rectangle(0, -kCardsY, pw(), kCardsY + TruckGuestLogSymbol::HEIGHT), TruckGuestLogSymbol::WIDTH + kCardGap);
    // The clip rectangle starts at -162 in the scroller's own space, which this offset turns into
    // the window's top edge. Both have to use kCardsY, or the customers' pictures are cut or the
    // clip starts off the edge.
    scroller_->setY(kCardsY);
    scroller_->add(grid_);
    addChild(scroller_);
    addBoxes();
    addButtons();
    // Before the start this fills in just the counter and the trip time, as there are no cards
    // yet.
    showChoice();
}

void GarageWindow::addBoxes() {
    // At a screen width of 1280 the counter box starts at x = 550. Each box is added before its
    // text, so the text draws on top.
    const double counterX = (pw() - kCounterWidth) / 2.0;
    auto counterBack = box(kCounterWidth, kBoxHeight);
    counterBack->setPosition(counterX, kBoxTop);
    addChild(counterBack);
    counterTF_ = DialogParts::makeText(kCounterWidth, kBoxHeight, "", kTextSize, DialogParts::WHITE);
    counterTF_->setPosition(counterX, kBoxTop);
    addChild(counterTF_);

    const double timeY = ph() - kTimeFromBottom;
    auto timeBack = box(kTimeWidth, kBoxHeight);
    timeBack->setPosition(kTimeX, timeY);
    addChild(timeBack);
    if (auto icon = atlas_->image(TIME_ICON_PICTURE)) {
        // With the pivot at the middle of its left edge the icon stays centred in the box whatever
        // its height.
        icon->setPivot(0, icon->height() / 2);
        icon->setPosition(kTimeX + 10, timeY + kBoxHeight / 2.0);
        icon->setTouchable(false);
        addChild(icon);
    }
    // The first 60 of the box are left to the icon, so the text is centred in the remaining 180.
    tripTimeTF_ = DialogParts::makeText(kTimeWidth - kBoxHeight, kBoxHeight, "", kTextSize, DialogParts::WHITE);
    tripTimeTF_->setPosition(kTimeX + kBoxHeight, timeY);
    addChild(tripTimeTF_);

    const double gainsY = ph() - kGainsFromBottom;
    auto gainsBack = box(kGainsWidth, kBoxHeight);
    gainsBack->setPosition(kGainsX, gainsY);
    addChild(gainsBack);
    gainGrid_ = std::make_shared<GridContainer>(kGainCellWidth, kGainCellHeight, kMaxGainCells, 1);
    // The cells are taller than their box, 80 against 60, so the row starts 10 above it and stands
    // out equally at top and bottom.
    gainGrid_->setPosition(kGainsX + 20, gainsY + (kBoxHeight - kGainCellHeight) / 2.0);
    gainGrid_->setTouchable(false);
    addChild(gainGrid_);
}

void GarageWindow::addButtons() {
    auto& events = SuperManager::eventManager();
    refreshBtn_ = atlas_->button(REFRESH_PICTURE, kBoxHeight, kBoxHeight);
    refreshBtn_->setPosition(pw() / 2.0 + kRefreshFromCentre, kBoxTop);
    refreshBtn_->setEnabled(false);
    addChild(refreshBtn_);
    refreshTF_ = DialogParts::makeText(kRefreshLabelWidth, kBoxHeight, "", kTextSize, DialogParts::WHITE);
    refreshTF_->setPosition(refreshBtn_->x() + refreshBtn_->width() + kRefreshLabelGap, kBoxTop);
    addChild(refreshTF_);

    startBtn_ = atlas_->button(START_PICTURE, kStandInButtonSize, kStandInButtonSize);
    // The pivot is moved to the centre so that the button shrinks towards its middle when pressed.
    // Adding the pivot to the position keeps the constants as the top left corner: a button 120
    // wide has its pivot at 60 and its x at 1138, and still starts at 1078.
    startBtn_->setPivot(startBtn_->width() / 2, startBtn_->height() / 2);
    startBtn_->setPosition(kStartX + startBtn_->pivotX(), ph() - kStartFromBottom + startBtn_->pivotY());
    startBtn_->setScaleWhenDown(UIConfig::SCALE_WHEN_DOWN);
    startBtn_->setEnabled(false);
    addChild(startBtn_);
    events.addButtonTriggerEvent(*startBtn_, lifetime().guard([this](platform::Event&) { onStart(); }));

    truckShopBtn_ = atlas_->button(TRUCK_SHOP_PICTURE, kStandInButtonSize, kStandInButtonSize);
    // Anchored at the middle of its bottom edge, which lies 200 below the window's bottom.
    truckShopBtn_->setPivot(truckShopBtn_->width() / 2, truckShopBtn_->height());
    truckShopBtn_->setPosition(kTruckShopX, ph() + kTruckShopBelowBottom);
    truckShopBtn_->setEnabled(false);
    addChild(truckShopBtn_);
    events.addButtonTriggerEvent(*truckShopBtn_, lifetime().guard([this](platform::Event&) { openTruckShop(); }));

    closeBtn_ = DialogParts::addCloseButton(*this, pw() - kCloseInset, kCloseInset);
}

void GarageWindow::start() {
    // Has to come first, because showChoice() and the tap handlers hold back until wasStarted() is
    // true.
    Window::start();
    if (!grid_) return;
    // The cards go in before showChoice(), which refreshes those it finds in the grid.
    listOrders();
    showChoice();
    startBtn_->setEnabled(true);
    truckShopBtn_->setEnabled(true);
    // One listener on the scroller serves the whole row. The tap is stopped here so that it does
    // not travel on to the scroller's parents.
    scroller_->addEventListener(TouchEventType::TAP, lifetime().guard([this](platform::Event& event) {
        event.stopPropagation();
        onCardTapped();
    }));
}

void GarageWindow::listOrders() {
    Me* me = SuperManager::me();
    const TextureAssetHelper* helper = atlas_->assetHelper();
    const TextureAssetHelper* guestHelper = guestAtlas_->assetHelper();
    // A card draws from both atlases, so if either is missing the row stays empty.
    if (!me || !helper || !guestHelper) return;
    for (const auto& order : TruckOrderChoice::availableOrders(me->truckGuestLogger(), now())) {
        grid_->add(TruckGuestLogSymbol::make(*helper, *guestHelper, order));
    }
    // Measured again now that the cards are in; until then the scroller knows only an empty grid.
    scroller_->updateContentBounds();
}

void GarageWindow::onCardTapped() {
    if (!wasStarted() || isClosing()) return;
    // The touch may have landed on any part of a card, so the card is searched for upwards from
    // there. A tap between cards finds none and is ignored.
    if (auto* card = scroller_->getAncesstorOfTouchTargetByClass<TruckGuestLogSymbol>()) toggle(*card);
}

void GarageWindow::toggle(TruckGuestLogSymbol& card) {
    if (!choice_) return;
    const auto order = card.truckGuestLog();
    // Taking an order back cannot be refused, so it is handled before the checks that choose()
    // makes.
    if (choice_->isChosen(order)) {
        choice_->unchoose(order);
        card.toggleSelected();
        showChoice();
        return;
    }
    const auto refusal = choice_->choose(order);
    // A refused order leaves the card unmarked. The mark is switched only after the choice has
    // accepted, which keeps the cards and choice_ in agreement.
    if (refusal != TruckOrderChoice::Refusal::None) {
        SuperManager::windowManager().openAlert(TruckOrderChoice::textOf(refusal));
        return;
    }
    card.toggleSelected();
    showChoice();
    // Sent when an order is chosen, not when it is taken back, and after the display is up to
    // date.
    dispatchEventWith(SYMBOL_SELECTED, false, std::static_pointer_cast<TruckGuestLogSymbol>(card.shared_from_this()));
}

// Every card's counts are read again, since the goods set aside have changed.
void GarageWindow::showChoice() {
    const int chosen = choice_ ? static_cast<int>(choice_->chosen().size()) : 0;
    const int capacity = choice_ ? choice_->capacity() : 0;
    counterTF_->setText(std::to_string(chosen) + "/" + std::to_string(capacity));
    tripTimeTF_->setText(TimeStringHelper::getMinSecondStr(choice_ ? static_cast<int>(choice_->tripTime()) : 0));
    // The cards and rewards belong to a started window; build() calls this earlier, for the texts
    // alone.
    if (!wasStarted()) return;
    for (const auto& card : grid_->symbols()) card->refresh();
    // The rewards are rebuilt from nothing, since one order more or less can change both their
    // kinds and their amounts.
    gainGrid_->clear(true);
    if (!choice_) return;
    for (const auto& gain : choice_->gains()) {
        auto cell = HorDataQtySymbol::make(kGainCellWidth, kGainCellHeight, gain, kGainIconScale, kGainTextSize);
        cell->qtyTF()->setColor(DialogParts::WHITE);
        gainGrid_->add(cell);
    }
}

void GarageWindow::onStart() {
    if (!wasStarted() || isClosing()) return;
    Me* me = SuperManager::me();
    // A missing player or choice gets the same alert as an empty choice.
    if (!me || !choice_ || choice_->chosen().empty()) {
        SuperManager::windowManager().openAlert(GarageTrip::NOTHING_CHOSEN_TEXT);
        return;
    }
    // The answer can be ignored: choice_ exists only with a garage record and chosen() is not
    // empty here, which rules out both refusals of the call.
    GarageTrip::start(*me, garageLog_, *choice_, now(), SuperManager::localNotificationManager());
    // The map is told after the record has begun its trip, and the trip stands even when there is
    // no map.
    if (MapView* map = MapView::ofGameFrame()) map->startTruck(garageView(), garageLog_);
    // Goods have just been sold. The event bubbles, so it is sent before the close, while the
    // window still has its parents.
    dispatchEventWith(Me::INVENTORY_CHANGE, true);
    dispatchCloseEvent();
}

void GarageWindow::openTruckShop() {
    if (!wasStarted() || isClosing()) return;
    SuperManager::windowManager().openGarageCarWindow(garageView());
}

void GarageWindow::removedFromStage() {
    // After a start the choice is already empty; on any other closing this frees the goods it had
    // set aside.
    if (choice_) choice_->clear();
    if (grid_) grid_->clear(true);
    if (gainGrid_) gainGrid_->clear(true);
    // Released last, because the cards removed above were made from these atlases.
    atlas_->release();
    guestAtlas_->release();
}

}  // namespace orvo
