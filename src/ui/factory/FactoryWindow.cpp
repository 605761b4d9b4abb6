/*
 * Shows a factory's recipes next to its job queue and turns taps into FactoryQueue steps. The
 * queue itself stays in the record, fetched through the factory's view whenever it is needed;
 * tick(), driven by the view's own tick event, redraws the slots, the gauge and the skip button
 * from it. An action handler makes a FactoryQueue for one step, then either reports the refusal or
 * redraws and announces the change. The building order matters, because the gauge is placed from
 * the large slot and the skip button from the gauge.
 */
#include "ui/factory/FactoryWindow.h"

#include <algorithm>
#include <string>

#include "app/SuperManager.h"
#include "conf/GameConfig.h"
#include "data/DataManager.h"
#include "data/block/Factory.h"
#include "data/meta/Icon.h"
#include "eventType/TouchEventType.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/blockView/FactoryView.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/asset/IconTextureAssetHelper.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/FactoryGridContainer.h"
#include "ui/dialog/DialogParts.h"
#include "ui/factory/FactoryQueue.h"
#include "ui/factory/FactoryScroller.h"
#include "ui/factory/FactoryWindowEventType.h"
#include "ui/factory/RecipeSymbol.h"
#include "ui/gage/BarGageBody.h"
#include "ui/symbol/RecipeLogSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr double kGaugeBelowSlot = 8;
constexpr double kGaugeBarInset = 3;
constexpr int kGaugeLabelSize = 20;
constexpr double kSkipRightOfGauge = 20;
constexpr int kSkipLabelSize = 48;
// The share of the coupon's height left free above the price; the text box takes the remaining
// 0.6.
constexpr double kSkipLabelTop = 0.4;
constexpr int kStandInIconSize = 80;
constexpr std::uint32_t kStandInColor = 0xC0808080;
// The add-slot button: the price at its foot, the diamond mark before it.
constexpr int kPriceSize = 28;
constexpr double kPriceTop = 78, kPriceHeight = 34, kPriceLeft = 50;
// These place the mark's centre, since its pivot is set to the middle of its texture.
constexpr double kMarkX = 34, kMarkY = 95, kMarkScale = 0.45;

// Can be null, so the callers test it before use.
Me* player() { return SuperManager::me(); }

}  // namespace

FactoryWindow::FactoryWindow(int pw, int ph, const std::shared_ptr<FactoryView>& factoryView)
    : Window(pw, ph), factoryView_(factoryView) {}

FactoryWindow::~FactoryWindow() = default;

// Null both when the view is gone and when it has no record; callers treat the two alike.
FactoryLogPtr FactoryWindow::factoryLog() const {
    const auto view = factoryView();
    return view ? view->factoryLog() : nullptr;
}

std::shared_ptr<IHasBlock> FactoryWindow::hasBlock() const {
    const auto view = factoryView();
    return view ? view->hasBlock() : nullptr;
}

FactoryGridContainer* FactoryWindow::factoryGridContainer() const {
    // Null until addRecipeList() has made the scroller.
    return factoryScroller_ ? factoryScroller_->gridContainer().get() : nullptr;
}

RecipeSymbol* FactoryWindow::findSymbolByIdx(std::size_t idx) const {
    const auto* grid = factoryGridContainer();
    // Null as well for a cell that is not a recipe card.
    return grid ? dynamic_cast<RecipeSymbol*>(grid->findSymbolByIdx(idx)) : nullptr;
}

// ---- Building ----

void FactoryWindow::addedToStage() {
    // Arriving on the stage a second time must not create a second set of children and listeners.
    if (built_) return;
    built_ = true;
    build();
    ready();
}

// A factory seen for the first time gets its queue record now, so the screen always has one.
void FactoryWindow::build() {
    const auto view = factoryView();
    Me* me = player();
    if (view && me && !view->factoryLog() && view->block()) {
        view->setFactoryLog(FactoryQueue::makeLog(*me, view->hasBlockKey(), *view->block()));
    }
    // Building goes on regardless: the parts below cope with a missing record by showing an empty
    // list and one empty slot.
    if (!factoryLog()) platform::logWarning("the factory window opened without a factory or its record; it shows none");
    addRecipeList();
    addSlots();
    addTimeGage();
    addSkipButton();
    addAddSlotButton();
    listen();
}

void FactoryWindow::addRecipeList() {
    factoryScroller_ = std::make_shared<FactoryScroller>(
        SuperManager::gameFrame().juggler(), LIST_WIDTH, ph(), "vertical",
        platform::Rectangle(LIST_VIEWPORT_X, 0, LIST_WIDTH, ph()), true, LIST_SPACING,
        Padding(0, 0, LIST_SPACING, LIST_LEFT));
    factoryScroller_->addTransparentBack();
    addChild(factoryScroller_);
    // The level is read at each test and not captured, so a level gained while the window is open
    // counts. A cell that is not a card, or a missing player, counts as locked.
    factoryScroller_->gridContainer()->setLockTest([](const GridSymbol& symbol) {
        const auto* card = dynamic_cast<const RecipeSymbol*>(&symbol);
        const Me* me = player();
        return !card || !me || card->isLocked(me->lv());
    });
    const auto view = factoryView();
    const auto factory = view ? view->factory() : nullptr;
    // The scroller already exists at this point, so listen() can still reach its grid when there
    // is no factory.
    if (!factory) return;
    for (const auto& recipe : factory->recipes()) {
        factoryScroller_->addSymbol(RecipeSymbol::make(RecipeSymbol::WIDTH, RecipeSymbol::HEIGHT, recipe));
    }
}

void FactoryWindow::addSlots() {
    currentSlot_ = RecipeLogSymbol::make(CURRENT_SLOT_SIZE, CURRENT_SLOT_SIZE, nullptr);
    currentSlot_->setPosition(CURRENT_SLOT_X, ph() / 2.0 + CURRENT_SLOT_BELOW_MIDDLE);
    addChild(currentSlot_);
    const auto log = factoryLog();
    const std::int64_t slots = log ? log->slotNum() : 1;
    // The large slot is the first of the record's slots, hence the start at 1: a record with 3
    // slots gets the large one and two small ones. Without a record, or with a count of 0, only
    // the large one stands.
    for (std::int64_t i = 1; i < slots; ++i) addQueuedSlot();
}

void FactoryWindow::addQueuedSlot() {
    auto slot = RecipeLogSymbol::make(QUEUED_SLOT_WIDTH, QUEUED_SLOT_HEIGHT, nullptr, QUEUED_ICON_SCALE);
    // The size before the push is the new slot's own index.
    const platform::Point at = queuedPlace(queuedSlots_.size());
    slot->setPosition(at.x, at.y);
    addChild(slot);
    queuedSlots_.push_back(std::move(slot));
}

// The row runs right from beside the large slot; a slot that would pass the screen's right edge
// starts a new row above, so that a factory with many slots still shows them all.
platform::Point FactoryWindow::queuedPlace(std::size_t i) const {
    // The last slot of a row needs no gap after it, so one gap is added to the room. With a step
    // of 100, a width of 90 and 290 to the edge, (290 + 10) / 100 gives 3 slots; without the gap
    // it would give 2.
    const double room = pw() - QUEUED_SLOT_X + (QUEUED_SLOT_STEP - QUEUED_SLOT_WIDTH);
    // At least one per row, however narrow the screen: the value is a divisor below, and a
    // negative one must not be converted to an unsigned type. With 3 per row, index 4 lands in the
    // second column, one row up.
    const auto perRow = std::size_t(std::max(1.0, room / QUEUED_SLOT_STEP));
    return {QUEUED_SLOT_X + double(i % perRow) * QUEUED_SLOT_STEP,
            ph() / 2.0 + QUEUED_SLOT_BELOW_MIDDLE - double(i / perRow) * QUEUED_SLOT_STEP};
}

void FactoryWindow::addTimeGage() {
    auto back = ShapeHelper::makeRoundRect(GAUGE_WIDTH, GAUGE_HEIGHT, GAUGE_HEIGHT / 2.0, 0x000000, 0.6);
    // The bar is inset on both sides, so it loses twice the inset in each direction, and
    // barHolder() is moved by one inset to match.
    const double barWidth = GAUGE_WIDTH - 2 * kGaugeBarInset, barHeight = GAUGE_HEIGHT - 2 * kGaugeBarInset;
    auto bar = ShapeHelper::makeRoundRect(barWidth, barHeight, barHeight / 2, GAUGE_BAR_COLOR);
    const auto label = SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::GNB_NUM_STROKE), kGaugeLabelSize, kWhite,
                                            platform::TextHAlign::Center);
    timeGage_ = std::make_shared<BarGageBody>(GAUGE_WIDTH, GAUGE_HEIGHT, back, label, bar, 0, 0, 1);
    timeGage_->barHolder()->setPosition(kGaugeBarInset, kGaugeBarInset);
    // Centred under the large slot; a gauge wider than the slot sticks out equally on both sides.
    timeGage_->setPosition(CURRENT_SLOT_X + (CURRENT_SLOT_SIZE - GAUGE_WIDTH) / 2.0,
                           currentSlot_->y() + CURRENT_SLOT_SIZE + kGaugeBelowSlot);
    timeGage_->setTouchable(false);
    // Hidden until showRunningJob() finds a running job.
    timeGage_->setVisible(false);
    addChild(timeGage_);
}

// The coupon's picture at half its size, its price written over it.
void FactoryWindow::addSkipButton() {
    auto texture = AssetHelperManager::current().iconAsset().getTextureByIcon(Icon::find(SKIP_ICON_ID).get());
    // The layout below reads the texture's size, so a missing picture needs a replacement and not
    // just a null.
    if (!texture) texture = platform::Texture::fromColor(kStandInIconSize, kStandInIconSize, kStandInColor);
    // The text is only a start value; showRunningJob() writes the real price.
    skipBtn_ = std::make_shared<platform::Button>(texture, "1");
    skipBtn_->setTextFormat(SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::GNB_NUM_STROKE), kSkipLabelSize,
                                                 kWhite, platform::TextHAlign::Right));
    // The price stands on the coupon's lower right, so that a tap on it is a tap on the button.
    skipBtn_->setTextBounds(platform::Rectangle(0, texture->height() * kSkipLabelTop, texture->width(),
                                                texture->height() * (1 - kSkipLabelTop)));
    skipBtn_->setScale(SKIP_ICON_SCALE);
    // The text bounds above are in the texture's own size, but the position must count the scaled
    // height: a texture 160 high at half scale is 80, so beside a gauge 40 high it starts 20 above
    // the gauge's top.
    skipBtn_->setPosition(timeGage_->x() + GAUGE_WIDTH + kSkipRightOfGauge,
                          timeGage_->y() + (GAUGE_HEIGHT - texture->height() * SKIP_ICON_SCALE) / 2);
    skipBtn_->setVisible(false);
    addChild(skipBtn_);
}

void FactoryWindow::addAddSlotButton() {
    addSlotBtn_ = std::make_shared<platform::Button>(
        DialogParts::mainTextureOrStandIn(ADD_SLOT_BUTTON, QUEUED_SLOT_WIDTH, QUEUED_SLOT_HEIGHT));
    addSlotBtn_->setTextFormat(DialogParts::korFormat(kPriceSize, kWhite));
    addSlotBtn_->setTextBounds(platform::Rectangle(kPriceLeft, kPriceTop, QUEUED_SLOT_WIDTH - kPriceLeft, kPriceHeight));
    // Without the mark's texture the button simply shows the price alone.
    if (auto markTexture = AssetHelperManager::current().mainAsset().getTexture(DIAMOND_MARK)) {
        auto mark = std::make_shared<platform::Image>(markTexture);
        mark->setPivot(markTexture->width() / 2, markTexture->height() / 2);
        mark->setScale(kMarkScale);
        mark->setPosition(kMarkX, kMarkY);
        mark->setTouchable(false);
        // Put inside the button's content, so that it goes wherever the button goes.
        addSlotBtn_->content().addChild(mark);
    }
    addChild(addSlotBtn_);
    placeAddSlotButton();
}

// Behind the last small slot, priced for the next slot; gone once the slots are at the maximum.
void FactoryWindow::placeAddSlotButton() {
    const auto log = factoryLog();
    const platform::Point at = queuedPlace(queuedSlots_.size());
    addSlotBtn_->setPosition(at.x, at.y);
    const std::int64_t slots = log ? log->slotNum() : 0;
    // Without a record the count is 0 and the text reads 1, but the button is hidden in that case.
    addSlotBtn_->setText(std::to_string(FactoryQueue::slotPrice(slots)));
    addSlotBtn_->setVisible(log && slots < DataManager::current().gameConfig().maxFactorySlotNum());
}

// Must come last in build(), since the buttons and the grid are used here without a null test.
void FactoryWindow::listen() {
    auto& events = SuperManager::eventManager();
    events.addButtonTriggerEvent(*skipBtn_, lifetime().guard([this](platform::Event&) { onSkip(); }));
    events.addButtonTriggerEvent(*addSlotBtn_, lifetime().guard([this](platform::Event&) { onAddSlot(); }));
    addEventListener(FactoryWindowEventType::MAKE, lifetime().guard([this](platform::Event& event) { onMake(event); }));
    factoryGridContainer()->addEventListener(TouchEventType::TAP,
                                             lifetime().guard([this](platform::Event&) { onListTap(); }));
    if (const auto view = factoryView()) {
        // The id is kept because the view does not belong to the window: removedFromStage() needs
        // it to take this listener off again.
        viewTickListener_ = view->addEventListener(FactoryView::TICK, lifetime().guard([this](platform::Event&) { tick(); }));
    }
}

void FactoryWindow::start() {
    setUseBlackClose(true);
    Window::start();
    // Fills the slots, gauge and price at once instead of leaving them blank until the view's next
    // tick.
    tick();
}

// Nothing of the window stays with the factory's view; the backdrop goes with the window even when
// the window is taken off without the window manager.
void FactoryWindow::removedFromStage() {
    if (const auto view = factoryView(); view && viewTickListener_) {
        view->removeEventListener(FactoryView::TICK, viewTickListener_);
    }
    viewTickListener_ = 0;
    if (black() && black()->parent()) black()->removeFromParent(true);
}

// ---- Refreshing ----

void FactoryWindow::tick() {
    const auto log = factoryLog();
    if (!log || !currentSlot_) return;
    log->updateRecipeLogs();
    // Read before showIncompleteRecipeLogs() replaces it: the job drawn by the previous refresh is
    // the one to look for among the finished. Once the slot is reset to the next unfinished job,
    // the same completion is not announced again.
    const RecipeLogPtr shown = currentSlot_->recipeLog();
    const auto& complete = log->completeRecipeLogs();
    if (shown && std::find(complete.begin(), complete.end(), shown) != complete.end()) {
        dispatchEventWith(FactoryWindowEventType::RECIPE_COMPLETE);
    }
    showRunningJob(log->ingRecipeLog());
    showIncompleteRecipeLogs();
    skipBtn_->setVisible(!log->incompleteRecipeLogs().empty());
}

void FactoryWindow::showRunningJob(const RecipeLogPtr& running) {
    timeGage_->setVisible(running != nullptr);
    if (!running) return;
    const std::int64_t left = running->leftTime();
    // Remembered together with the job on display, because onSkip() offers exactly this price for
    // exactly that job. With 125 s left it is (125 + 50) / 60 = 2.
    skipPrice_ = FactoryQueue::skipPrice(left);
    skipBtn_->setText(std::to_string(skipPrice_));
    timeGage_->updateByRatio(running->elapsedTimeRatio(), TimeStringHelper::getMinSecondStr(int(left)));
}

void FactoryWindow::showIncompleteRecipeLogs() {
    const auto log = factoryLog();
    if (!log || !currentSlot_) return;
    const auto& incomplete = log->incompleteRecipeLogs();
    // The first unfinished job goes to the large slot and job i + 1 to small slot i; slots beyond
    // the last job are emptied. With two jobs and three small slots, the first small one shows the
    // second job and the others nothing.
    currentSlot_->reset(incomplete.empty() ? nullptr : incomplete.front());
    for (std::size_t i = 0; i < queuedSlots_.size(); ++i) {
        // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
        queuedSlots_[i]->reset(i + 1 < incomplete.size() ? incomplete[i + 1] : nullptr);
    }
}

// ---- Actions ----

void FactoryWindow::onMake(platform::Event& event) {
    // The request is handled here, so it goes no further up the display tree.
    event.stopPropagation();
    auto* card = dynamic_cast<RecipeSymbol*>(event.target());
    const auto log = factoryLog();
    Me* me = player();
    if (!card || !card->recipe() || !log || !me || isClosing()) return;
    const FactoryQueue::Result result = FactoryQueue(log, *me).queue(*card->recipe());
    if (!result.done()) {
        SuperManager::windowManager().openAlert(FactoryQueue::refusalText(result.outcome));
        return;
    }
    // Only a recipe with a duration yields a job. The other kind has already given its product,
    // which just needs to be shown leaving the factory.
    if (result.job) {
        if (const auto view = factoryView()) view->tick();
        dispatchEventWith(FactoryWindowEventType::QUEUED, true);
        tick();
        dispatchEventWith(Me::INVENTORY_CHANGE, true);
    } else {
        popOut(result.gains);
    }
    // Both paths have used up inputs, so the cards are refreshed in either case.
    factoryGridContainer()->refresh();
}

void FactoryWindow::onSkip() {
    const auto log = factoryLog();
    Me* me = player();
    if (!log || !me || isClosing()) return;
    // The job and price passed are those on display, not fresh ones, so that skip() can tell when
    // the job has changed under the player's finger.
    const FactoryQueue::Result result = FactoryQueue(log, *me).skip(currentSlot_->recipeLog(), skipPrice_);
    // The job ended between the last refresh and the tap. Nothing was paid, so the window catches
    // up without an alert.
    if (result.outcome == FactoryQueue::Outcome::NotRunning) {
        tick();
        return;
    }
    if (!result.done()) {
        SuperManager::windowManager().openAlert(FactoryQueue::refusalText(result.outcome));
        return;
    }
    popOut(result.gains);
    // The view is brought up to date before the window redraws itself.
    if (const auto view = factoryView()) view->tick();
    tick();
    dispatchEventWith(FactoryWindowEventType::SKIP);
}

void FactoryWindow::onAddSlot() {
    const auto log = factoryLog();
    Me* me = player();
    if (!log || !me || isClosing()) return;
    const FactoryQueue::Result result = FactoryQueue(log, *me).buySlot();
    // Too few diamonds open a confirm window, while the other refusals get a plain alert.
    if (result.outcome == FactoryQueue::Outcome::DiamondsShort) {
        SuperManager::windowManager().openConfirmWindow(FactoryQueue::DIAMONDS_SHORT_TEXT, {}, {});
        return;
    }
    if (!result.done()) {
        SuperManager::windowManager().openAlert(FactoryQueue::refusalText(result.outcome));
        return;
    }
    // The order counts: the button is placed by the number of small slots, so the new one must
    // exist first. Going from 3 slots to 4, the new slot takes index 2 and the button moves to
    // index 3 with the price 30.
    addQueuedSlot();
    placeAddSlotButton();
    showIncompleteRecipeLogs();
    dispatchEventWith(FactoryWindowEventType::ADD_SLOT);
}

// The list has selected the card under a tap (the list decides): a new selection is announced.
void FactoryWindow::onListTap() {
    const GridSymbol* selected = factoryGridContainer()->selectedSymbol();
    // Tapping the card that was announced last sends nothing. The remembered pointer is only
    // compared here, not dereferenced.
    if (!selected || selected == lastSelected_) return;
    lastSelected_ = selected;
    dispatchEventWith(FactoryWindowEventType::RECIPE_SELECTED);
}

// Display only: the player has received the gains by now, so nothing is lost when the view or the
// map is absent and the items are not shown.
void FactoryWindow::popOut(const DataQtyList& gains) const {
    const auto view = factoryView();
    auto* map = SuperManager::hasGameFrame() ? dynamic_cast<MapView*>(SuperManager::gameFrame().mapView()) : nullptr;
    if (view && map) map->showItemsOut(gains, view->x(), view->y());
}

}  // namespace orvo
