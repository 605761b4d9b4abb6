/*
 * Applies production actions to two pieces of shared state, the factory's job record and the
 * player's holdings. queue() appends a job, skip() and collect() turn one into gains, and
 * buySlot() raises the slot count; the Result they return can be put into words by refusalText().
 * Refusals return before goods or payments move. The object keeps nothing between calls beyond the
 * record and the player, so a new one can be made for each action.
 */
#include "ui/factory/FactoryQueue.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "bridge/LocalNotificationID.h"
#include "conf/GameConfig.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/block/Factory.h"
#include "data/item/Coupon.h"
#include "data/item/Param.h"
#include "data/meta/Recipe.h"
#include "helper/GainHelper.h"
#include "log/Me.h"
#include "manager/LocalNotificationManager.h"

namespace orvo {

FactoryQueue::FactoryQueue(FactoryLogPtr factoryLog, Me& me) : factoryLog_(std::move(factoryLog)), me_(me) {}

FactoryLogPtr FactoryQueue::makeLog(Me& me, const std::string& mapRecordKey, const Block& factory) {
    // The cast gives null when the new log is not a FactoryLog.
    return std::dynamic_pointer_cast<FactoryLog>(me.addNewLog(mapRecordKey, factory));
}

// Adding 50 before the whole-number division moves each step from the full minute to ten seconds
// past it: 130 s gives 180 / 60 = 3, 129 s gives 179 / 60 = 2.
std::int64_t FactoryQueue::skipPrice(std::int64_t leftTime) { return (leftTime + 50) / 60; }

// A record saved without its slot count reads as 0 slots; its next slot costs what the second does,
// never a negative price that would pay the player.
std::int64_t FactoryQueue::slotPrice(std::int64_t slotNum) { return slotNum <= 1 ? 1 : (slotNum - 1) * 10; }

const char* FactoryQueue::refusalText(Outcome outcome) {
    // NothingFinished shares the empty text too. Without a default case, a compiler that checks
    // enum switches can report an outcome that was left out.
    switch (outcome) {
        case Outcome::QueueFull: return QUEUE_FULL_TEXT;
        case Outcome::InputsLacking: return INPUTS_LACKING_TEXT;
        case Outcome::CropWouldRunOut: return CROP_WOULD_RUN_OUT_TEXT;
        case Outcome::CouponsShort: return COUPONS_SHORT_TEXT;
        case Outcome::SiloFull: return SILO_FULL_TEXT;
        case Outcome::SlotsAtMaximum: return SLOTS_AT_MAXIMUM_TEXT;
        case Outcome::DiamondsShort: return DIAMONDS_SHORT_TEXT;
        case Outcome::Done:
        case Outcome::NotRunning:
        case Outcome::NothingFinished: break;
    }
    return "";
}

// Belongs after the last change of a step, when both the record and the player's holdings are
// final.
void FactoryQueue::journal() { me_.factoryLogger().add(factoryLog_); }

FactoryQueue::Result FactoryQueue::queue(Recipe& recipe) {
    // A finished job that waits for collection still takes its slot.
    if (factoryLog_->isRecipeLogFull()) return Outcome::QueueFull;
    const DataQtyList& costs = recipe.costs();
    if (!me_.hasCosts(costs)) return Outcome::InputsLacking;
    if (!me_.hasFruitCosts(costs)) return Outcome::CropWouldRunOut;
    Result result;
    if (recipe.duration() > 0) {
        result.job = factoryLog_->addRecipeLog(recipe);
        me_.costItems(costs);
        journal();
        // Counted from the job's own start, which for a job behind others lies ahead: start 1100,
        // duration 300 and clock 1000 give 400.
        const std::int64_t dueIn = result.job->startTime() + result.job->duration() - factoryLog_->currentTime();
        SuperManager::localNotificationManager().addGainNotification(LocalNotificationID::FACTORY_COMPLETE,
                                                                      std::int32_t(dueIn), recipe.name());
        return result;
    }
    const IDataQtyPtr product = recipe.gain();
    // The job stays null here, which is how FactoryWindow::onMake() tells this path from a queued
    // recipe.
    result.gains = {DataQty::make(product->key(), product->qty())};
    me_.gatherItems(result.gains);
    me_.costItems(costs);
    return result;
}

FactoryQueue::Result FactoryQueue::skip(const RecipeLogPtr& shownJob, std::int64_t price) {
    // Brought up to date before the comparison, so that a job whose time has just run out is no
    // longer taken for the running one and paid for.
    factoryLog_->updateRecipeLogs();
    if (!shownJob || shownJob != factoryLog_->ingRecipeLog()) return Outcome::NotRunning;
    // Costs are passed as negative amounts, here and to costItem().
    if (!me_.hasCost(Coupon::WATCH_KEY, -price)) return Outcome::CouponsShort;
    if (!me_.hasEnoughInvenSpace()) return Outcome::SiloFull;
    const RecipeLogPtr job = factoryLog_->skipIncompleteRecipeLog();
    Result result;
    result.gains = job->gains();
    me_.gatherItems(result.gains);
    // Under ten seconds to go the price is 0, and no coupon is taken.
    if (price > 0) me_.costItem(Coupon::WATCH_KEY, -price);
    journal();
    return result;
}

FactoryQueue::Result FactoryQueue::buySlot() {
    if (factoryLog_->slotNum() >= DataManager::current().gameConfig().maxFactorySlotNum()) {
        return Outcome::SlotsAtMaximum;
    }
    // Read before addSlot() raises the count: with 2 slots the price is 10, but read afterwards it
    // would be 20.
    const std::int64_t price = slotPrice(factoryLog_->slotNum());
    if (!me_.hasCost(Param::DIA_KEY, -price)) return Outcome::DiamondsShort;
    factoryLog_->addSlot();
    me_.costItem(Param::DIA_KEY, -price);
    journal();
    return Outcome::Done;
}

// The lucky gains are goods like any others (they take silo room) but were not gathered.
FactoryQueue::Result FactoryQueue::collect() {
    if (!hasFinishedJob()) return Outcome::NothingFinished;
    if (!me_.hasEnoughInvenSpace()) return Outcome::SiloFull;
    Result result;
    // The gains are taken while the job is still at the front; gain() below takes it off the
    // queue.
    result.gains = factoryLog_->completeRecipeLogs().front()->gains();
    me_.gatherItems(result.gains);
    factoryLog_->gain();
    // Sorted before the lucky gains are appended, which keeps those at the end whatever their
    // keys.
    std::sort(result.gains.begin(), result.gains.end(),
              [](const IDataQtyPtr& a, const IDataQtyPtr& b) { return a->key() > b->key(); });
    const DataQtyList lucky = GainHelper::getLuckyGains(int(me_.lv()), Factory::luckyGains());
    if (!lucky.empty()) {
        me_.gainItems(lucky);
        result.gains.insert(result.gains.end(), lucky.begin(), lucky.end());
    }
    journal();
    return result;
}

}  // namespace orvo
