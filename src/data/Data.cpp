/*
 * Holds the fields common to all records and builds the keys that link them.
 */
#include "data/Data.h"

#include "data/RowValue.h"

namespace orvo {

Data::Data(int id, std::optional<std::string> name, int ava) : id_(id), name_(std::move(name)), ava_(ava) {}

const std::string& Data::name() const {
    // name() returns a reference, so a nameless record needs a string that outlives the call.
    static const std::string none;
    return name_ ? *name_ : none;
}

std::string Data::showingName() const { return name(); }

nlohmann::json Data::toJSON() const {
    return {{"id", id_}, {"name", textToJSON(name_)}, {"ava", ava_}};
}

// Table 3, row 12 gives "3_12"; the separator keeps tables 1 and 11 apart for rows 11 and 1.
std::string Data::makeKey(int tableId, int rowId) { return std::to_string(tableId) + "_" + std::to_string(rowId); }

void Data::readBaseRow(const nlohmann::json& row) {
    id_ = RowValue::toInt(row, "id");
    name_ = RowValue::toText(row, "name");
    ava_ = RowValue::toInt(row, "ava");
}

}  // namespace orvo
