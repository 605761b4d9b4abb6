#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// Base of every definition record: one row of one definition table. The loader sets `key`
// ("<table id>_<row id>") right after the record is made; saved records, costs, gains and code name
// definitions only through such keys.
class Data {
public:
    Data() = default;
    Data(int id, std::optional<std::string> name, int ava = 1);
    virtual ~Data() = default;

    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    const std::string& key() const { return key_; }
    void setKey(std::string key) { key_ = std::move(key); }
    // The row's name; "" when the row had none (hasName tells the two apart).
    const std::string& name() const;
    bool hasName() const { return name_.has_value(); }
    const std::optional<std::string>& optionalName() const { return name_; }
    void setName(std::optional<std::string> name) { name_ = std::move(name); }
    int ava() const { return ava_; }
    void setAva(int ava) { ava_ = ava; }

    // The label of the record in editor lists.
    virtual std::string showingName() const;
    // The row object {"id", "name", "ava"} plus the subclass's own row fields; never the key.
    virtual nlohmann::json toJSON() const;

    static std::string makeKey(int tableId, int rowId);

protected:
    // Reads the fields every row has: "id", "name", "ava".
    void readBaseRow(const nlohmann::json& row);

private:
    int id_ = 0;
    std::string key_;
    std::optional<std::string> name_;
    int ava_ = 1;
};

using DataPtr = std::shared_ptr<Data>;

}  // namespace orvo
