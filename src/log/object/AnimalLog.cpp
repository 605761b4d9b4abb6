/*
 * Runs an animal's cycle of producing, being gathered, turning hungry and being fed. tick adds
 * products as time passes, gather removes them and may set the hungry flag, and feed clears the
 * flag and starts afresh. The start time marks the beginning of the current production step, so
 * every change of quantity has to leave it consistent for the time calculations.
 */
#include "log/object/AnimalLog.h"

#include "helper/TimeStringHelper.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"
#include "log/object/Regrowth.h"

namespace orvo {

AnimalLog::AnimalLog(std::string key, std::int64_t startTime, std::int64_t duration, std::int64_t regenQty,
                     std::int64_t capa, std::int64_t qty, std::string name)
    : TimeLog(std::move(key), startTime, duration), regenQty_(regenQty), capa_(capa), qty_(qty),
      name_(std::move(name)) {}

std::shared_ptr<AnimalLog> AnimalLog::make(std::string mapLogKey, std::int64_t startTime, std::int64_t duration,
                                           std::int64_t regenQty, std::int64_t capa, std::int64_t qty,
                                           std::string name) {
    return std::make_shared<AnimalLog>(std::move(mapLogKey), startTime, duration, regenQty, capa, qty,
                                       std::move(name));
}

std::shared_ptr<AnimalLog> AnimalLog::create(const std::string& key, const nlohmann::json& value) {
    auto log = std::make_shared<AnimalLog>(key, 0, 0, LogJson::readInteger(value, "rq"),
                                           LogJson::readInteger(value, "a"), LogJson::readInteger(value, "q"),
                                           LogJson::readText(value, "n"));
    // The object is built with zero times; this call takes them from the record.
    log->readTime(value);
    log->totalQty_ = LogJson::readInteger(value, "o");
    log->hungry_ = RecordJson::readInt(value, "y");
    log->type_ = RecordJson::readInt(value, "t");
    log->hat_ = RecordJson::readInt(value, "h");
    log->cloth_ = RecordJson::readInt(value, "c");
    return log;
}

void AnimalLog::tick() {
    if (isHungry()) return;
    if (calcLeftTime(currentTime()) <= 0 && qty_ < capa_) regen();
}

void AnimalLog::regen() {
    ++qty_;
    // The start moves on by one duration, not to the present, so time already passed counts
    // towards the next product: start 100 with duration 60 becomes 160.
    setStartTime(LogJson::saturatingAdd(startTime(), duration()));
}

void AnimalLog::gather(std::int64_t newStartTime) {
    // While full, tick leaves the start time behind, so production restarts from the gather. This
    // must come before the decrement, after which the animal would no longer test as full.
    if (isFull()) setStartTime(newStartTime == -1 ? currentTime() : newStartTime);
    if (qty_ > 0) --qty_;
    ++totalQty_;
    // With regenQty 3, the gathers that bring the total to 3, 6 and 9 make the animal hungry.
    if (needFeed()) hungry_ = 1;
}

void AnimalLog::feed(std::int64_t newStartTime) {
    setStartTime(newStartTime);
    // Products not yet gathered are dropped, while the lifetime total stays, so the count towards
    // the next hunger carries on.
    qty_ = 0;
    hungry_ = 0;
}

// The given time is ignored and the hungry flag is left as it is.
void AnimalLog::skip(std::int64_t) { qty_ = capa_; }

// A regenQty of 0 means never hungry and keeps the remainder from dividing by zero. After feeding,
// this still holds until the next gather, so hungry_ is what tells the present state.
bool AnimalLog::needFeed() const { return regenQty_ != 0 && totalQty_ > 0 && totalQty_ % regenQty_ == 0; }

double AnimalLog::getRegenRatio(std::int64_t ct) const {
    // Fullness is tested first, so an animal both full and hungry shows 1.0.
    if (isFull()) return 1.0;
    if (isHungry()) return 0.0;
    return Regrowth::stepRatio(ct, startTime(), duration());
}

std::string AnimalLog::calcLeftTimeStr(std::int64_t ct) const {
    if (isFull()) return "";
    return TimeStringHelper::getMinSecondStr(RecordJson::toListQty(calcLeftTime(ct)));
}

std::int64_t AnimalLog::calcFullLeftTime(std::int64_t ct) const {
    if (isFull()) return 0;
    // Passes on the number of products missing: capacity 5 with 2 held gives 3.
    return Regrowth::fullLeftTime(capa_ - qty_, duration(), calcLeftTime(ct));
}

nlohmann::json AnimalLog::toJSON() const {
    auto json = TimeLog::toJSON();
    json["rq"] = regenQty_;
    json["a"] = capa_;
    json["q"] = qty_;
    json["o"] = totalQty_;
    json["y"] = hungry_;
    json["n"] = name_;
    json["t"] = type_;
    json["h"] = hat_;
    json["c"] = cloth_;
    return json;
}

}  // namespace orvo
