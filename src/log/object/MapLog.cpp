/*
 * Builds placed-block records fresh or from JSON, moves them in place and writes them back. A
 * record holds only its block's key, so block() asks the current DataManager on each call and
 * nothing here keeps the definition alive. New keys come from nextKey, which scans a logger's
 * existing records; makeNew expects such a key ready made.
 */
#include "log/object/MapLog.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "data/DataManager.h"
#include "data/block/Block.h"
#include "log/KeyLogger.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

// Gives 0 unless all the text after the first underscore is one whole number: "m_12" gives 12,
// while "m12", "m_", "m_12a" and "m_1_2" give 0, as does a number too large for 64 bits.
std::int64_t numberAfterFirstUnderscore(const std::string& key) {
    const auto underscore = key.find('_');
    if (underscore == std::string::npos) return 0;
    const char* first = key.data() + underscore + 1;
    const char* last = key.data() + key.size();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // from_chars stops quietly at the first character that is no digit, so comparing end with last
    // is what rejects trailing text.
    if (error != std::errc() || end != last || first == last) return 0;
    return number;
}

}  // namespace

MapLog::MapLog(std::string key, std::string blockKey, int gridX, int gridY, int ava, int dirX)
    : Log(std::move(key)), blockKey_(std::move(blockKey)), gridX_(gridX), gridY_(gridY), ava_(ava), dirX_(dirX) {}

std::shared_ptr<MapLog> MapLog::makeNew(std::string key, const std::string& blockKey, int gridX, int gridY,
                                        int ava) {
    return std::make_shared<MapLog>(std::move(key), blockKey, gridX, gridY, ava, 1);
}

std::shared_ptr<MapLog> MapLog::create(const std::string& key, const nlohmann::json& value) {
    const int dirX = RecordJson::readInt(value, "d");
    // The view's body is scaled by its facing: anything but 1 or -1 would stretch it.
    if (dirX != 0 && dirX != 1 && dirX != -1) {
        platform::logWarning("map record " + key + " faces " + std::to_string(dirX) + "; it is read as " +
                             (dirX < 0 ? "-1" : "1"));
    }
    return std::make_shared<MapLog>(key, LogJson::readText(value, "b"), RecordJson::readInt(value, "x"), RecordJson::readInt(value, "y"),
                                    RecordJson::readInt(value, "a"), dirX < 0 ? -1 : 1);
}

std::string MapLog::nextKey(const KeyLogger& mapLogger) {
    std::int64_t largest = 0;
    // Starting from 0 makes an empty logger yield "m_1". Keys "m_3" and "m_7" yield "m_8": gaps
    // below the largest number are not filled.
    for (const auto& record : mapLogger.all()) largest = std::max(largest, numberAfterFirstUnderscore(record->key()));
    return "m_" + std::to_string(LogJson::saturatingAdd(largest, 1));
}

std::shared_ptr<Block> MapLog::block() const { return DataManager::current().getDataByKeyAs<Block>(blockKey_); }

void MapLog::move(int gridX, int gridY) {
    gridX_ = gridX;
    gridY_ = gridY;
}

// The record's own key is not among the members; create takes it as a separate argument.
nlohmann::json MapLog::toJSON() const {
    return {{"b", blockKey_}, {"x", gridX_}, {"y", gridY_}, {"a", ava_}, {"d", dirX_}};
}

nlohmann::json MapLog::property(const std::string& name) const {
    if (name == "blockKey") return blockKey_;
    return Log::property(name);
}

}  // namespace orvo
