#pragma once

#include "data/Data.h"
#include "data/DataClassRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

using DataList = std::vector<DataPtr>;

// One registered definition table, made from one entry of the descriptor file.
class DataDef : public Data {
public:
    // Reads {"id", "name", "ava", "className_", "tableName", "seq"} and looks the class up in the
    // registry; an unknown class is reported and leaves `cls` empty.
    static std::shared_ptr<DataDef> create(const nlohmann::json& descriptor, const DataClassRegistry& registry);

    const std::string& className() const { return className_; }
    const std::string& tableName() const { return tableName_; }
    void setTableName(std::string tableName) { tableName_ = std::move(tableName); }
    int seq() const { return seq_; }
    // The record class of the table; nullptr when no class has the descriptor's name.
    const RecordClass* cls() const { return cls_; }

    // The table's records in load order (the registry hands out this very list).
    DataList& all() { return all_; }
    const DataList& all() const { return all_; }
    void add(DataPtr record) { all_.push_back(std::move(record)); }

    nlohmann::json toJSON() const override;

private:
    std::string className_;
    std::string tableName_;
    int seq_ = 0;
    const RecordClass* cls_ = nullptr;
    DataList all_;
};

using DataDefPtr = std::shared_ptr<DataDef>;

}  // namespace orvo
