/*
 * Runs the station's cycle: it draws boards from the open wishes, moves the cycle's start and
 * tells which phase the clock is in. Phases are not stored but worked out from start, duration and
 * delay each time they are asked for. makeOrders is the first step of startNowWithDelay, next,
 * update and skipIng; when it fails it empties the board and they return with the times untouched.
 * An empty board is what closed means, so clearing orders_ also turns off the running and waiting
 * answers.
 */
#include "log/object/StationLog.h"

#include <array>
#include <cstdlib>

#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/block/Station.h"
#include "data/item/Item.h"
#include "data/item/Param.h"
#include "data/meta/Shopping.h"
#include "helper/OrderHelper.h"
#include "helper/RandomGenerator.h"
#include "log/LogJson.h"
#include "log/object/PlayerProgress.h"
#include "log/object/RecordJson.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

// Which of the drawn wishes each of the six orders asks for.
std::array<int, StationLog::ORDER_NUM> layoutOf(int wishNum) {
    // The numbers are places in the list of picked wishes, so none may reach wishNum. Two wishes
    // are split 3 and 3 on a draw below 0.5, otherwise 2 and 4.
    if (wishNum == 1) return {0, 0, 0, 0, 0, 0};
    if (wishNum == 3) return {0, 0, 1, 1, 2, 2};
    if (static_cast<int>(RandomGenerator::current().random() * 2) == 0) return {0, 0, 0, 1, 1, 1};
    return {0, 0, 1, 1, 1, 1};
}

// The wishes come from the one definition under ORDER_STATION_KEY, whatever the log's own key is.
// Null wishes and wishes without goods are dropped here, which lets makeOrders use the goods
// without a check. A missing definition gives an empty list, and that closes the station.
ShoppingList openWishes() {
    ShoppingList open;
    auto station = DataManager::current().getDataByKeyAs<Station>(Station::ORDER_STATION_KEY);
    if (!station) return open;
    const std::int64_t lv = PlayerProgress::current().lv();
    for (const auto& wish : station->shoppings()) {
        if (wish && wish->goods() && wish->lv() <= lv) open.push_back(wish);
    }
    return open;
}

}  // namespace

StationLog::StationLog(std::string key, std::int64_t startTime, std::int64_t duration,
                       const nlohmann::json& orderObjs, const nlohmann::json& bonusObjs, std::int64_t completeQty,
                       std::int64_t delay)
    : TimeLog(std::move(key), startTime, duration), completeQty_(completeQty), delay_(delay) {
    readOrders(orderObjs);
    // A saved empty array is kept as a bonus of nothing; only a value that is no array brings in
    // the default.
    completeGains_ = bonusObjs.is_array() ? RecordJson::readQtyArray(bonusObjs)
                                          : defaultCompleteGains(completeQty_);
}

std::shared_ptr<StationLog> StationLog::create(const std::string& key, const nlohmann::json& value) {
    const char* completeMember = LogJson::has(value, "q") ? "q" : "cq";
    const nlohmann::json none;
    const auto orders = value.is_object() ? value.value("l", none) : none;
    const auto bonus = value.is_object() ? value.value("cg", none) : none;
    auto log = std::make_shared<StationLog>(key, 0, 0, orders, bonus, LogJson::readInteger(value, completeMember),
                                            LogJson::readInteger(value, "de"));
    // The log is built with zero times, and the saved ones are read afterwards.
    log->readTime(value);
    return log;
}

// The division drops the remainder: a count of 4 gives 1 diamond, 5 gives 2.
DataQtyList StationLog::defaultCompleteGains(std::int64_t completeQty) {
    return {DataQty::make(Param::XP_KEY, 10), DataQty::make(Param::COIN_KEY, 100),
            DataQty::make(Param::DIA_KEY, RecordJson::toListQty(completeQty / 5 + 1))};
}

void StationLog::readOrders(const nlohmann::json& orderObjs) {
    if (!orderObjs.is_array()) return;
    for (const auto& obj : orderObjs) {
        // An order without a cost still takes its place, so the others keep their saved positions.
        // The size after the push is its position counted from 1.
        orders_.push_back(StationOrder::create(obj));
        if (!orders_.back()->cost()) {
            platform::logWarning("station " + key() + ": order " + std::to_string(orders_.size()) +
                                 " names no good; it cannot be filled until the next cycle replaces it");
        }
    }
}

std::int64_t StationLog::endTime() const { return LogJson::saturatingAdd(startTime(), duration()); }

std::int64_t StationLog::nextStartTime() const { return LogJson::saturatingAdd(endTime(), delay_); }

// When no wish is open, only orders_ changes; the bonus, the times and the delay keep their
// values.
bool StationLog::makeOrders(double ratio) {
    const ShoppingList candidates = openWishes();
    if (candidates.empty()) {
        platform::logWarning("station " + key() + ": no wish is open at the player's level; it stays closed");
        orders_.clear();
        return false;
    }
    // The draw is cut to the number of candidates because the picked indices must differ: a draw
    // of 3 with 2 open wishes asks for 2.
    const int wishNum = std::min(static_cast<int>(RandomGenerator::current().random() * 3) + 1,
                                 static_cast<int>(candidates.size()));
    const auto picked =
        RandomGenerator::current().makeUniqueIndices(0, static_cast<int>(candidates.size()) - 1, wishNum);
    const auto layout = layoutOf(wishNum);

    // A saved board of another size is brought to six, keeping the orders it has.
    orders_.resize(ORDER_NUM);
    // resize fills added places with null, and start below needs an object in each. Orders already
    // there are reused, so whoever holds a pointer to one sees its new content.
    for (auto& order : orders_) {
        if (!order) order = std::make_shared<StationOrder>();
    }
    std::int64_t totalXp = 0;
    std::int64_t totalCoin = 0;
    std::int64_t lastQty = 0;
    for (int i = 0; i < ORDER_NUM; ++i) {
        // Two lookups: layout gives the wish of an order, picked gives the candidate of that wish.
        // With layout {0, 0, 0, 1, 1, 1} and picked {4, 1}, the order at index 3 takes
        // candidates[1].
        const auto& wish = candidates[static_cast<std::size_t>(picked[static_cast<std::size_t>(layout[i])])];
        const auto goods = wish->goods();
        // The sign of the wish's quantity is dropped here and the cost is stored negative, so 5
        // and -5 both become a cost of -5.
        const std::int64_t qty = std::llabs(static_cast<long long>(wish->qty()));
        const std::int64_t xp = OrderHelper::worth(goods->xp(), qty, ratio);
        const std::int64_t coin = OrderHelper::worth(goods->coin(), qty, ratio);
        orders_[static_cast<std::size_t>(i)]->start(
            DataQty::make(goods->key(), RecordJson::toListQty(-qty)),
            {DataQty::make(Param::XP_KEY, RecordJson::toListQty(xp)),
             DataQty::make(Param::COIN_KEY, RecordJson::toListQty(coin))});
        // The totals add the 64-bit amounts from before the narrowing for the list entries.
        totalXp = LogJson::saturatingAdd(totalXp, xp);
        totalCoin = LogJson::saturatingAdd(totalCoin, coin);
        lastQty = qty;
    }
    // Experience and coin are a tenth of the board's totals with the fraction dropped: 255 gives
    // 25.
    completeGains_ = {DataQty::make(Param::XP_KEY, RecordJson::toListQty(static_cast<std::int64_t>(totalXp * 0.1))),
                      DataQty::make(Param::COIN_KEY, RecordJson::toListQty(static_cast<std::int64_t>(totalCoin * 0.1))),
                      DataQty::make(Param::DIA_KEY, RecordJson::toListQty(lastQty / 5 + 1))};
    return true;
}

void StationLog::startNowWithDelay(std::int64_t duration, std::int64_t delay) {
    if (!makeOrders(ORDER_RATIO)) return;
    delay_ = delay;
    startNow(duration);
}

void StationLog::next(std::int64_t duration, std::int64_t delay) {
    if (!makeOrders(ORDER_RATIO)) return;
    setDuration(duration);
    delay_ = delay;
    // Starting one duration back puts the end of the cycle at now: at 1000 with duration 300 and
    // delay 60, the start is 700, the end 1000 and the next start 1060. The new duration has to be
    // set as well, since the end is worked out from it.
    setStartTime(currentTime() - duration);
}

// Only the start moves, by one duration plus the delay; the board stays.
void StationLog::next_2() { setStartTime(nextStartTime()); }

void StationLog::update(std::int64_t ct, std::int64_t duration, std::int64_t delay) {
    if (!makeOrders(ORDER_RATIO)) return;
    const std::int64_t period = duration + delay;
    if (period > 0) {
        std::int64_t r = (ct - startTime()) % period;
        if (r < 0) r += period;
        setStartTime(ct - (period - r));
    } else {
        // No cycle grid to align to: the station starts over now.
        setStartTime(ct);
    }
    // A duration of 0 or less leaves the old one in place, while the delay is replaced in any
    // case.
    if (duration > 0) setDuration(duration);
    delay_ = delay;
}

void StationLog::skipIng(std::int64_t duration) {
    if (!makeOrders(ORDER_RATIO)) return;
    // With 100 left of a cycle of 300 begun at 700, the start becomes 600, so at the same duration
    // the end moves from 1000 to 900.
    startAt(startTime() - leftTime(), duration);
}

// Makes no new board, so the orders already there are the ones that run.
void StationLog::skipWaiting() { startNow(this->duration()); }

bool StationLog::isIng() const {
    // One reading of the clock serves both bounds, so the answer cannot mix two moments.
    const std::int64_t now = currentTime();
    return !isClosed() && startTime() <= now && now < endTime();
}

bool StationLog::isWaiting() const {
    const std::int64_t now = currentTime();
    return !isClosed() && endTime() < now && now < nextStartTime();
}

bool StationLog::isNextIng() const {
    const std::int64_t now = currentTime();
    return !isClosed() && nextStartTime() < now && now < LogJson::saturatingAdd(nextStartTime(), duration());
}

// With start 0, duration 300 and delay 60, the cycle ends at 300, the next one spans 360 to 660,
// and the station is outdated after 660.
bool StationLog::isOutdated() const {
    return isClosed() || currentTime() > LogJson::saturatingAdd(nextStartTime(), duration());
}

nlohmann::json StationLog::toJSON() const {
    auto json = TimeLog::toJSON();
    auto orders = nlohmann::json::array();
    // No entry may be null here; readOrders and makeOrders both leave an object in each place.
    for (const auto& order : orders_) orders.push_back(order->toJSON());
    json["l"] = orders;
    // The count goes out as "cq", the name that create reads when "q" is absent.
    json["cq"] = completeQty_;
    json["de"] = delay_;
    json["cg"] = RecordJson::writeQtys(completeGains_);
    return json;
}

}  // namespace orvo
