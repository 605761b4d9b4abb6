/*
 * Keeps the chosen orders, their joined cost list and the player's keepItemLogger in step. choose
 * and unchoose edit chosen_, then call rebuildCosts and reserve in that order, because reserve
 * writes whatever chosenCosts_ holds. Each accepted order therefore weighs on the tests of the
 * next one. Capacity, trip time and gains are not stored but worked out from the truck and chosen_
 * when asked.
 */
#include "ui/garage/TruckOrderChoice.h"

#include <algorithm>

#include "data/DataQty.h"
#include "data/block/Truck.h"
#include "data/item/Param.h"
#include "helper/DataQtyHelper.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/GarageLog.h"

namespace orvo {

TruckOrderChoice::TruckOrderChoice(Me& me, std::shared_ptr<GarageLog> garageLog)
    : me_(me), garageLog_(std::move(garageLog)) {}

// The whole log is cleared, not just this choice's entries, so the log can serve one choice per
// player at a time.
TruckOrderChoice::~TruckOrderChoice() { me_.keepItemLogger().clearLog(); }

std::vector<TruckGuestLogPtr> TruckOrderChoice::availableOrders(const KeyLogger& truckGuestLogger, std::int64_t now) {
    std::vector<TruckGuestLogPtr> orders;
    for (auto& order : truckGuestLogger.allAs<TruckGuestLog>()) {
        if (order->isAva(now)) orders.push_back(std::move(order));
    }
    // Starts 50, 80, 80 with sequence numbers 1, 2, 5 come out as 80/5, 80/2, 50/1.
    std::sort(orders.begin(), orders.end(), [](const TruckGuestLogPtr& a, const TruckGuestLogPtr& b) {
        if (a->startTime() != b->startTime()) return a->startTime() > b->startTime();
        return a->truckGuestSeq() > b->truckGuestSeq();
    });
    return orders;
}

const char* TruckOrderChoice::textOf(Refusal refusal) {
    switch (refusal) {
        case Refusal::TruckFull: return TRUCK_FULL_TEXT;
        case Refusal::ItemsShort: return ITEMS_SHORT_TEXT;
        case Refusal::CropRunsOut: return CROP_RUNS_OUT_TEXT;
        case Refusal::None: break;
    }
    return "";
}

TruckOrderChoice::Refusal TruckOrderChoice::choose(const TruckGuestLogPtr& order) {
    // A null or already chosen order also answers None, so None does not prove that the order was
    // added just now.
    if (!order || isChosen(order)) return Refusal::None;
    if (static_cast<int>(chosen_.size()) >= capacity()) return Refusal::TruckFull;
    if (!me_.hasCosts(order->costs())) return Refusal::ItemsShort;
    if (!me_.hasFruitCosts(order->costs())) return Refusal::CropRunsOut;
    chosen_.push_back(order);
    rebuildCosts();
    reserve();
    return Refusal::None;
}

void TruckOrderChoice::unchoose(const TruckGuestLogPtr& order) {
    // Orders are matched by pointer, so the caller must pass the same record object it chose.
    const auto found = std::find(chosen_.begin(), chosen_.end(), order);
    if (found == chosen_.end()) return;
    chosen_.erase(found);
    rebuildCosts();
    reserve();
}

bool TruckOrderChoice::isChosen(const TruckGuestLogPtr& order) const {
    return std::find(chosen_.begin(), chosen_.end(), order) != chosen_.end();
}

DataQtyList TruckOrderChoice::gains() const {
    // The two zero entries put experience and coin into the result even when no order gives them;
    // merging adds the real amounts to them.
    DataQtyList all{DataQty::make(Param::XP_KEY, 0), DataQty::make(Param::COIN_KEY, 0)};
    for (const auto& order : chosen_) all.insert(all.end(), order->gains().begin(), order->gains().end());
    return DataQtyHelper::current().makeUniqueDataQtys(all);
}

int TruckOrderChoice::capacity() const {
    const auto truck = garageLog_ ? garageLog_->truck() : nullptr;
    // With a capacity of 0 the test in choose is 0 >= 0, so a garage without a truck refuses the
    // first order as TruckFull.
    return truck ? truck->guestNum() : 0;
}

std::int64_t TruckOrderChoice::tripTime() const {
    const auto truck = garageLog_ ? garageLog_->truck() : nullptr;
    // Widened before multiplying, so a long duration times several orders cannot overflow int: 600
    // for 3 orders gives 1800.
    return truck ? static_cast<std::int64_t>(truck->duration()) * static_cast<std::int64_t>(chosen_.size()) : 0;
}

void TruckOrderChoice::clear() {
    chosen_.clear();
    chosenCosts_.clear();
    me_.keepItemLogger().clearLog();
}

void TruckOrderChoice::rebuildCosts() {
    chosenCosts_.clear();
    for (const auto& order : chosen_) chosenCosts_.insert(chosenCosts_.end(), order->costs().begin(), order->costs().end());
}

// The reservation is written afresh from the whole choice, so it never drifts from it.
void TruckOrderChoice::reserve() {
    me_.keepItemLogger().clearLog();
    me_.keepItemLogger().addDataQtys(chosenCosts_);
}

}  // namespace orvo
