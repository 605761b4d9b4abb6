/*
 * Pairs a record key with a quantity. data() looks the key up in the registry at each call, so an
 * entry can be made before its record is registered.
 */
#include "data/DataQty.h"

#include "data/DataManager.h"

namespace orvo {

DataQty::DataQty(std::string key, int qty, int seq) : key_(std::move(key)), qty_(qty), seq_(seq) {}

std::shared_ptr<DataQty> DataQty::make(std::string key, int qty, int seq) {
    return std::make_shared<DataQty>(std::move(key), qty, seq);
}

DataPtr DataQty::data() const { return DataManager::current().getDataByKey(key_); }

void DataQty::reset(std::string key, int qty) {
    key_ = std::move(key);
    qty_ = qty;
}

nlohmann::json DataQty::toJSON() const { return qty_; }

}  // namespace orvo
