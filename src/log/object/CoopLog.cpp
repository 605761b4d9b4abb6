/*
 * Keeps the running action of a co-op building: who was chosen for it, what it will yield and,
 * through TimeLog, when it ends. A run begins with make or startCoop, and ready empties it again
 * once the reward is taken. Gains pass through DataQtyHelper both for saving and for copying, so
 * the record holds its own list.
 */
#include "log/object/CoopLog.h"

#include "data/block/Coop.h"
#include "data/meta/CoopAction.h"
#include "helper/DataQtyHelper.h"
#include "log/LogJson.h"

namespace orvo {
namespace {

nlohmann::json objectOrEmpty(const nlohmann::json& value) {
    // Turns null, arrays and plain values into an empty object, so npcSelection_ is an object
    // whatever a save or caller supplies.
    return value.is_object() ? value : nlohmann::json::object();
}

}  // namespace

CoopLog::CoopLog(std::string key, std::int64_t startTime, std::int64_t duration, std::string actionKey,
                 nlohmann::json npcSelection, GainList gains)
    : TimeLog(std::move(key), startTime, duration), actionKey_(std::move(actionKey)),
      npcSelection_(objectOrEmpty(npcSelection)), gains_(std::move(gains)) {}

CoopLog::GainList CoopLog::copyOf(const GainList& gains) {
    auto saved = nlohmann::json::array();
    DataQtyHelper::current().convertGainDataQtysToObjects(gains, saved);
    GainList copy;
    DataQtyHelper::current().convertObjectsToGainDataQtys(saved, copy);
    return copy;
}

std::shared_ptr<CoopLog> CoopLog::make(const Coop& coop, const CoopAction& action, const GainList& gains,
                                       std::int64_t startTime, std::int64_t duration,
                                       const nlohmann::json& npcSelection) {
    return std::make_shared<CoopLog>(coop.key(), startTime, duration, action.key(), npcSelection, copyOf(gains));
}

std::shared_ptr<CoopLog> CoopLog::create(const std::string& key, const nlohmann::json& value) {
    GainList gains;
    if (value.is_object() && value.contains("g")) DataQtyHelper::current().convertObjectsToGainDataQtys(value["g"], gains);
    // value() throws on anything but an object, hence the check first. A stored null still comes
    // through here and is replaced in the constructor.
    const auto selection = value.is_object() ? value.value("n", nlohmann::json::object()) : nlohmann::json::object();
    auto log = std::make_shared<CoopLog>(key, 0, 0, LogJson::readText(value, "a"), selection, std::move(gains));
    log->readTime(value);
    return log;
}

// Restarts the building's current action: actionKey_ is left alone, so a different action needs a
// new record.
void CoopLog::startCoop(const nlohmann::json& npcSelection, std::int64_t duration, const GainList& gains) {
    npcSelection_ = objectOrEmpty(npcSelection);
    // The copy is complete before the assignment, so passing this record's own gains() works too.
    gains_ = copyOf(gains);
    startNow(duration);
}

void CoopLog::ready() {
    npcSelection_ = nlohmann::json::object();
    gains_.clear();
    TimeLog::ready();
}

nlohmann::json CoopLog::toJSON() const {
    auto json = TimeLog::toJSON();
    json["a"] = actionKey_;
    json["n"] = npcSelection_;
    auto gains = nlohmann::json::array();
    DataQtyHelper::current().convertGainDataQtysToObjects(gains_, gains);
    json["g"] = gains;
    return json;
}

}  // namespace orvo
