/*
 * Builds parameter records from table rows and answers the fixed-id look-ups from a cache keyed by
 * id, which holds as long as the same table stays loaded.
 */
#include "data/item/Param.h"

#include "data/DataManager.h"

#include <map>

namespace orvo {

namespace {

// A looked-up parameter together with the table it came from, so that a later load is looked up anew.
struct CachedParam {
    // Weak, so the cache does not keep a replaced table alive; once expired it locks to null and
    // matches no loaded table.
    std::weak_ptr<DataDef> table;
    std::shared_ptr<Param> record;
};

}  // namespace

std::shared_ptr<Param> Param::create(const nlohmann::json& row) {
    auto record = std::make_shared<Param>();
    record->readItemRow(row);
    return record;
}

std::shared_ptr<Param> Param::wellKnown(int id) {
    static std::map<int, CachedParam> cache;
    DataManager& registry = DataManager::current();
    DataDefPtr table = registry.getDataDefByClass<Param>();
    CachedParam& cached = cache[id];
    // A null record is not a hit, so a missing row is looked up again on the next call.
    if (cached.record && table && cached.table.lock() == table) {
        return cached.record;
    }
    cached.table = table;
    cached.record = registry.getData<Param>(id);
    return cached.record;
}

std::shared_ptr<Param> Param::xp() { return wellKnown(XP_ID); }
std::shared_ptr<Param> Param::coin() { return wellKnown(COIN_ID); }
std::shared_ptr<Param> Param::dia() { return wellKnown(DIA_ID); }
std::shared_ptr<Param> Param::cash() { return wellKnown(CASH_ID); }
std::shared_ptr<Param> Param::silo() { return wellKnown(SILO_ID); }
std::shared_ptr<Param> Param::favor() { return wellKnown(FAVOR_ID); }

}  // namespace orvo
