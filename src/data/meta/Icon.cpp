/*
 * Builds icon records, which also answer as their own icon.
 */
#include "data/meta/Icon.h"

#include "data/DataManager.h"

namespace orvo {

std::shared_ptr<Icon> Icon::create(const nlohmann::json& row) {
    auto icon = std::make_shared<Icon>();
    icon->readBaseRow(row);
    return icon;
}

// The icon must already be owned by a shared_ptr, or shared_from_this throws; the cast drops the
// const this method adds.
std::shared_ptr<Icon> Icon::icon() const { return std::const_pointer_cast<Icon>(shared_from_this()); }

nlohmann::json Icon::toJSON() const {
    nlohmann::json row = Data::toJSON();
    row["assetName"] = assetName();
    return row;
}

std::shared_ptr<Icon> Icon::find(int id) { return DataManager::current().getData<Icon>(id); }

}  // namespace orvo
