/*
 * Changes, reads and saves one counter. The saved value is the bare number without its key, so
 * create needs the key separately. The definition is looked up on each data() call and not kept
 * here.
 */
#include "log/DataLog.h"

#include "data/DataManager.h"
#include "log/LogJson.h"

namespace orvo {

DataLog::DataLog(std::string key, std::int64_t qty) : Log(std::move(key)), qty_(qty) {}

void DataLog::addQty(std::int64_t amount) { qty_ = LogJson::saturatingAdd(qty_, amount); }

DataPtr DataLog::data() const { return DataManager::current().getDataByKey(key()); }

nlohmann::json DataLog::toJSON() const { return qty_; }

std::shared_ptr<DataLog> DataLog::create(const std::string& key, const nlohmann::json& value) {
    return std::make_shared<DataLog>(key, LogJson::toInteger(value));
}

}  // namespace orvo
