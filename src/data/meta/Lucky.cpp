/*
 * Reads and writes the link from a Lucky to its owner, and finds a Lucky by that owner. The three
 * finders differ only in the condition they hand to firstLucky, which scans the registry's records
 * anew on each call.
 */
#include "data/meta/Lucky.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/meta/LuckyGain.h"

#include <functional>

namespace orvo {

namespace {

// Stops at the first match, so a later duplicate for the same owner is never returned; no match
// gives nullptr.
std::shared_ptr<Lucky> firstLucky(const std::function<bool(const Lucky&)>& matches) {
    for (const auto& lucky : DataManager::current().getAllDataAs<Lucky>()) {
        if (matches(*lucky)) return lucky;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Lucky> Lucky::create(const nlohmann::json& row) {
    auto lucky = std::make_shared<Lucky>();
    lucky->readBaseRow(row);
    lucky->ocID_ = RowValue::toInt(row, "ocID");
    lucky->omID_ = RowValue::toInt(row, "omID");
    return lucky;
}

nlohmann::json Lucky::toJSON() const {
    nlohmann::json row = Data::toJSON();
    row["ocID"] = ocID_;
    row["omID"] = omID_;
    return row;
}

std::shared_ptr<Lucky> Lucky::getLuckyByOwner(const std::string& ownerKey) {
    return firstLucky([&](const Lucky& lucky) { return lucky.ownerKey() == ownerKey; });
}

std::shared_ptr<Lucky> Lucky::findByDataDef(const DataDef& def) {
    return firstLucky([&](const Lucky& lucky) { return lucky.ocID() == def.id(); });
}

std::shared_ptr<Lucky> Lucky::findByData(const Data& record) {
    auto def = DataManager::current().getDataDefByData(record);
    // A record whose table definition is not found cannot be compared by ocID, so it has no Lucky.
    if (!def) return nullptr;
    return firstLucky([&](const Lucky& lucky) {
        // The test for 0 keeps a whole-table row from matching a record whose own id is 0.
        return lucky.omID() != 0 && lucky.ocID() == def->id() && lucky.omID() == record.id();
    });
}

}  // namespace orvo
