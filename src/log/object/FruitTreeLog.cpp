/*
 * Counts the fruit on a tree and regrows it step by step, using TimeLog's start and duration as
 * the timer for the next single fruit. Callers drive growth through tick, which adds a fruit when
 * the timer has run out and there is room. A full tree's timer is meaningless, so the time queries
 * test isFull first and gather restarts the timer when it takes from a full tree. The running
 * total of gathered fruit is kept apart from the current count.
 */
#include "log/object/FruitTreeLog.h"

#include "helper/TimeStringHelper.h"
#include "log/LogJson.h"
#include "log/object/Fertilizer.h"
#include "log/object/RecordJson.h"
#include "log/object/Regrowth.h"

namespace orvo {

FruitTreeLog::FruitTreeLog(std::string key, std::int64_t startTime, std::int64_t duration, std::int64_t capa,
                           std::int64_t qty, std::int64_t totalQty, int fertilized)
    : TimeLog(std::move(key), startTime, duration), capa_(capa), qty_(qty), totalQty_(totalQty),
      fertilized_(fertilized) {}

std::shared_ptr<FruitTreeLog> FruitTreeLog::make(std::string mapLogKey, std::int64_t startTime, std::int64_t duration,
                                                 std::int64_t capa, std::int64_t qty) {
    return std::make_shared<FruitTreeLog>(std::move(mapLogKey), startTime, duration, capa, qty);
}

std::shared_ptr<FruitTreeLog> FruitTreeLog::create(const std::string& key, const nlohmann::json& value) {
    auto log = std::make_shared<FruitTreeLog>(key, 0, 0, LogJson::readInteger(value, "a"),
                                              LogJson::readInteger(value, "q"), LogJson::readInteger(value, "o"),
                                              RecordJson::readInt(value, "z"));
    log->readTime(value);
    return log;
}

void FruitTreeLog::tick() {
    if (calcLeftTime(currentTime()) <= 0 && qty_ < capa_) regen();
}

void FruitTreeLog::regen() {
    ++qty_;
    // Moves on by one duration rather than to the current time, so overdue growth is not lost.
    // With start 100, duration 60 and time 250, the first tick moves the start to 160 and the
    // second to 220.
    setStartTime(LogJson::saturatingAdd(startTime(), duration()));
}

void FruitTreeLog::fert() {
    qty_ = Fertilizer::roll();
    fertilized_ = 1;
}

void FruitTreeLog::gather(std::int64_t newStartTime) {
    // Must be tested before the count drops, or a full tree would no longer look full. A tree that
    // is not full keeps its start time, so the fruit already growing loses no progress.
    if (isFull()) setStartTime(newStartTime == -1 ? currentTime() : newStartTime);
    if (qty_ > 0) --qty_;
    ++totalQty_;
}

void FruitTreeLog::gatherAll(std::int64_t newStartTime) {
    fertilized_ = 0;
    setStartTime(newStartTime);
    // The total has to take the count before it is set to 0.
    totalQty_ = LogJson::saturatingAdd(totalQty_, qty_);
    qty_ = 0;
}

void FruitTreeLog::skip(std::int64_t) {}

double FruitTreeLog::regenRatio() const {
    if (capa_ <= 0) return 0.0;
    // Can exceed 1 after fertilising: 8 fruit on a capacity of 5 give 1.6.
    return static_cast<double>(qty_) / static_cast<double>(capa_);
}

double FruitTreeLog::fruitRegenRatio() const {
    if (isFull()) return 1.0;
    return Regrowth::stepRatio(currentTime(), startTime(), duration());
}

std::string FruitTreeLog::calcLeftTimeStr(std::int64_t ct) const {
    if (isFull()) return "";
    return TimeStringHelper::getMinSecondStr(RecordJson::toListQty(calcLeftTime(ct)));
}

std::int64_t FruitTreeLog::calcFullLeftTime(std::int64_t ct) const {
    // Fertilising can push the count above the capacity, which would make the difference below
    // negative.
    if (isFull()) return 0;
    return Regrowth::fullLeftTime(capa_ - qty_, duration(), calcLeftTime(ct));
}

nlohmann::json FruitTreeLog::toJSON() const {
    auto json = TimeLog::toJSON();
    json["q"] = qty_;
    json["o"] = totalQty_;
    json["a"] = capa_;
    json["z"] = fertilized_;
    return json;
}

}  // namespace orvo
