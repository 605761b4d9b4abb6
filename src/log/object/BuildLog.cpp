/*
 * Turns a building under construction into a saved record and back, on top of the timing that
 * TimeLog keeps. A new record gets its key from its grid position through siteKey, while a
 * restored one keeps the key handed to it and then takes its times from the saved object. Only the
 * block's key is stored, and the block itself is looked up on demand.
 */
#include "log/object/BuildLog.h"

#include "data/DataManager.h"
#include "data/block/Block.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"

namespace orvo {

BuildLog::BuildLog(std::string key, std::int64_t startTime, std::int64_t duration, std::string blockKey, int gridX,
                   int gridY, std::int64_t xp)
    : TimeLog(std::move(key), startTime, duration), blockKey_(std::move(blockKey)), gridX_(gridX), gridY_(gridY),
      xp_(xp) {}

std::shared_ptr<BuildLog> BuildLog::make(std::int64_t startTime, std::int64_t duration, std::string blockKey,
                                         int gridX, int gridY, std::int64_t xp) {
    return std::make_shared<BuildLog>(siteKey(gridX, gridY), startTime, duration, std::move(blockKey), gridX, gridY,
                                      xp);
}

std::shared_ptr<BuildLog> BuildLog::create(const std::string& key, const nlohmann::json& value) {
    auto log = std::make_shared<BuildLog>(key, 0, 0, LogJson::readText(value, "b"), RecordJson::readInt(value, "x"),
                                          RecordJson::readInt(value, "y"), LogJson::readInteger(value, "xp"));
    log->readTime(value);
    return log;
}

// Column 3, row 12 gives "3_12"; without the separator, sites (1, 23) and (12, 3) would share the
// key "123".
std::string BuildLog::siteKey(int gridX, int gridY) { return std::to_string(gridX) + "_" + std::to_string(gridY); }

std::shared_ptr<Block> BuildLog::block() const { return DataManager::current().getDataByKeyAs<Block>(blockKey_); }

nlohmann::json BuildLog::toJSON() const {
    auto json = TimeLog::toJSON();
    // These names must match the ones create reads, or a saved site loses the field on loading.
    json["b"] = blockKey_;
    json["x"] = gridX_;
    json["y"] = gridY_;
    json["xp"] = xp_;
    return json;
}

nlohmann::json BuildLog::property(const std::string& name) const {
    if (name == "blockKey") return blockKey_;
    return TimeLog::property(name);
}

}  // namespace orvo
