/*
 * Ties a pet to the record that times it. The record's key and the pet's key are separate: pet()
 * and block() look up petKey_, not key().
 */
#include "log/object/PetLog.h"

#include "data/DataManager.h"
#include "data/block/Pet.h"
#include "log/LogJson.h"

namespace orvo {

PetLog::PetLog(std::string key, std::int64_t startTime, std::int64_t duration, std::string petKey, std::string name)
    : TimeLog(std::move(key), startTime, duration), petKey_(std::move(petKey)), name_(std::move(name)) {}

std::shared_ptr<PetLog> PetLog::create(const std::string& key, const nlohmann::json& value) {
    auto log = std::make_shared<PetLog>(key, 0, 0, LogJson::readText(value, "p"), LogJson::readText(value, "n"));
    // Start and duration were passed as 0 above and get their saved values here.
    log->readTime(value);
    return log;
}

std::shared_ptr<Pet> PetLog::pet() const { return DataManager::current().getDataByKeyAs<Pet>(petKey_); }

std::shared_ptr<Block> PetLog::block() const { return pet(); }

nlohmann::json PetLog::toJSON() const {
    auto json = TimeLog::toJSON();
    json["n"] = name_;
    json["p"] = petKey_;
    return json;
}

nlohmann::json PetLog::property(const std::string& name) const {
    // Answers from the stored key without a lookup, so it works even when no pet definition is
    // found.
    if (name == "blockKey") return petKey_;
    return TimeLog::property(name);
}

}  // namespace orvo
