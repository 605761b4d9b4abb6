/*
 * Turns one descriptor into a table definition and ties it to its compiled-in record class.
 */
#include "data/DataDef.h"

#include "data/RowValue.h"
#include "platform/core/Log.h"

namespace orvo {

std::shared_ptr<DataDef> DataDef::create(const nlohmann::json& descriptor, const DataClassRegistry& registry) {
    auto def = std::make_shared<DataDef>();
    def->readBaseRow(descriptor);
    def->className_ = RowValue::toText(descriptor, "className_").value_or("");
    def->tableName_ = RowValue::toText(descriptor, "tableName").value_or("");
    def->seq_ = RowValue::toInt(descriptor, "seq");
    std::string qualifiedName = DataClassRegistry::qualify(def->className_);
    // The pointer leads into the registry, which must therefore outlive the definition. An unknown
    // name still yields a definition, with a null class that callers have to check before creating
    // records.
    def->cls_ = registry.find(qualifiedName);
    if (!def->cls_) platform::logWarning("Class " + qualifiedName + " is not defined");
    return def;
}

nlohmann::json DataDef::toJSON() const {
    nlohmann::json row = Data::toJSON();
    row["className"] = className_;
    row["tableName"] = tableName_;
    row["seq"] = seq_;
    return row;
}

}  // namespace orvo
