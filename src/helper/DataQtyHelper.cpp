/*
 * Moves quantity lists between entry lists, JSON arrays and sums per key. The converters with an
 * out argument append to what the caller passes, so earlier entries stay. Summing goes through a
 * map, and the unique list is built from that map. A separate method draws a single entry at
 * random.
 */
#include "helper/DataQtyHelper.h"

#include "data/RowValue.h"
#include "helper/RandomGenerator.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace orvo {

DataQtyHelper& DataQtyHelper::current() {
    static DataQtyHelper instance;
    return instance;
}

std::map<std::string, DataQtyPtr> DataQtyHelper::convertDataQtysToUniqueDataQtyObject(const DataQtyList& list) const {
    std::map<std::string, DataQtyPtr> sums;
    for (const auto& entry : list) {
        // try_emplace inserts only for a key not seen yet, so one DataQty is made per key and
        // later entries add to it: 5 and -2 under the same key end as 3.
        auto [it, fresh] = sums.try_emplace(entry->key(), nullptr);
        if (fresh) it->second = DataQty::make(entry->key(), 0);
        it->second->setQty(it->second->qty() + entry->qty());
    }
    return sums;
}

DataQtyList DataQtyHelper::makeUniqueDataQtys(const DataQtyList& list) const {
    DataQtyList unique;
    // The map iterates by key, so the result is sorted by key and does not keep the order of the
    // list.
    for (auto& [key, sum] : convertDataQtysToUniqueDataQtyObject(list)) unique.push_back(sum);
    return unique;
}

nlohmann::json& DataQtyHelper::convertDataQtysToObjects(const DataQtyList& list, nlohmann::json& out) const {
    // A target that is no array, such as a fresh null value, is replaced by an empty array and
    // loses what it held.
    if (!out.is_array()) out = nlohmann::json::array();
    for (const auto& entry : list) out.push_back({{"k", entry->key()}, {"q", entry->qty()}});
    return out;
}

nlohmann::json DataQtyHelper::convertDataQtysToObjects(const DataQtyList& list) const {
    nlohmann::json out = nlohmann::json::array();
    convertDataQtysToObjects(list, out);
    return out;
}

DataQtyList& DataQtyHelper::convertObjectsToDataQtys(const nlohmann::json& objs, DataQtyList& out) const {
    if (!objs.is_array()) return out;
    for (const auto& obj : objs) {
        if (!obj.is_object()) continue;
        // An object without a usable "k" is still appended, under an empty key.
        out.push_back(DataQty::make(RowValue::toText(obj, "k").value_or(""), RowValue::toInt(obj, "q")));
    }
    return out;
}

void DataQtyHelper::convertObjectsToGainDataQtys(const nlohmann::json& objs, std::vector<GainDataQtyPtr>& out) const {
    if (!objs.is_array()) return;
    for (const auto& obj : objs) {
        if (obj.is_object()) out.push_back(GainDataQty::create(obj));
    }
}

nlohmann::json& DataQtyHelper::convertGainDataQtysToObjects(const std::vector<GainDataQtyPtr>& list,
                                                            nlohmann::json& out) const {
    if (!out.is_array()) out = nlohmann::json::array();
    for (const auto& entry : list) out.push_back(entry->toJSON());
    return out;
}

DataQtyList& DataQtyHelper::convertHasDataToDataQtys(const DataQtyList& list, DataQtyList& out) const {
    for (const auto& entry : list) {
        DataPtr record = entry->data();
        if (!record) {
            platform::logWarning("quantity of " + entry->key() + " names no record; left out");
            continue;
        }
        out.push_back(DataQty::make(record->key(), entry->qty()));
    }
    return out;
}

std::optional<DataQtyList> DataQtyHelper::pickGains(const DataQtyList& gains, int /*num*/) const {
    if (gains.empty()) return std::nullopt;
    // With 3 gains a draw of 0.7 gives floor(2.1) = 2, the last index. The min below keeps the
    // index in range even if an installed source returns 1.
    auto index = static_cast<std::size_t>(std::floor(RandomGenerator::current().random() * static_cast<double>(gains.size())));
    return DataQtyList{gains[std::min(index, gains.size() - 1)]};
}

}  // namespace orvo
