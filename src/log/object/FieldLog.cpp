/*
 * Keeps a crop field's state across sowing, fertilising, gathering and saving. The two keys tell
 * whether something is planted, while TimeLog tells whether it has ripened. One record is reused
 * from crop to crop, so sow overwrites whatever the previous crop left behind.
 */
#include "log/object/FieldLog.h"

#include "log/LogJson.h"
#include "log/object/Fertilizer.h"
#include "log/object/RecordJson.h"

namespace orvo {

FieldLog::FieldLog(std::string key, std::int64_t startTime, std::int64_t duration, std::string fruitFieldKey,
                   std::string fruitKey, std::int64_t qty, int fertilized)
    : TimeLog(std::move(key), startTime, duration), fruitFieldKey_(std::move(fruitFieldKey)),
      fruitKey_(std::move(fruitKey)), qty_(qty), fertilized_(fertilized) {}

std::shared_ptr<FieldLog> FieldLog::make(std::string mapLogKey, std::int64_t startTime, std::int64_t duration,
                                         std::string fruitFieldKey, std::string fruitKey, std::int64_t qty) {
    return std::make_shared<FieldLog>(std::move(mapLogKey), startTime, duration, std::move(fruitFieldKey),
                                      std::move(fruitKey), qty);
}

std::shared_ptr<FieldLog> FieldLog::create(const std::string& key, const nlohmann::json& value) {
    // The quantity is passed explicitly, so DEFAULT_QTY plays no part in loading.
    auto log = std::make_shared<FieldLog>(key, 0, 0, LogJson::readText(value, "ff"), LogJson::readText(value, "f"),
                                          LogJson::readInteger(value, "q"), RecordJson::readInt(value, "z"));
    log->readTime(value);
    return log;
}

// Has to come before fertilize for the same crop, because it clears the flag and overwrites the
// quantity that fertilize sets.
void FieldLog::sow(std::int64_t startTime, std::int64_t duration, std::string fruitFieldKey, std::string fruitKey,
                   std::int64_t qty) {
    start(startTime, duration);
    fertilized_ = 0;
    fruitFieldKey_ = std::move(fruitFieldKey);
    fruitKey_ = std::move(fruitKey);
    qty_ = qty;
}

void FieldLog::fertilize() {
    // The quantity given to sow is lost here, and a further call would roll again; the flag is not
    // checked.
    qty_ = Fertilizer::roll();
    fertilized_ = 1;
}

// Clearing the keys is what makes hasSowed and hasFruit false; the crop's quantity can still be
// read afterwards.
void FieldLog::gather() {
    fruitFieldKey_.clear();
    fruitKey_.clear();
}

// Drops the fertilised flag but keeps both keys, so this alone does not empty the field.
void FieldLog::ready() {
    fertilized_ = 0;
    TimeLog::ready();
}

nlohmann::json FieldLog::toJSON() const {
    auto json = TimeLog::toJSON();
    json["ff"] = fruitFieldKey_;
    json["f"] = fruitKey_;
    json["q"] = qty_;
    json["z"] = fertilized_;
    return json;
}

}  // namespace orvo
