/*
 * Holds the reading and writing that items share, split into identity (base fields, string, icon,
 * detail) and worth (lv, xp, coin). A subclass's create calls readItemRow, then readWorthRow only
 * if the item has worth, and its toJSON builds on toJSON or identityJSON to match.
 */
#include "data/item/Item.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/meta/ALocalString.h"
#include "data/meta/Icon.h"

namespace orvo {

// Looked up by id at each call, so a changed iconID takes effect at once.
std::shared_ptr<Icon> Item::icon() const { return DataManager::current().getData<Icon>(iconID_); }

std::shared_ptr<ALocalString> Item::localString() const {
    return DataManager::current().getData<ALocalString>(stringID_);
}

// A missing detail becomes "" and is written back as such.
void Item::readItemRow(const nlohmann::json& row) {
    readBaseRow(row);
    stringID_ = RowValue::toInt(row, "stringID");
    iconID_ = RowValue::toInt(row, "iconID");
    detail_ = RowValue::toText(row, "detail").value_or("");
}

void Item::readWorthRow(const nlohmann::json& row) {
    lv_ = RowValue::toInt(row, "lv");
    xp_ = RowValue::toInt(row, "xp");
    coin_ = RowValue::toInt(row, "coin");
}

nlohmann::json Item::identityJSON() const {
    nlohmann::json json = Data::toJSON();
    json["stringID"] = stringID_;
    json["iconID"] = iconID_;
    json["detail"] = detail_;
    return json;
}

nlohmann::json Item::toJSON() const {
    nlohmann::json json = identityJSON();
    json["xp"] = xp_;
    json["coin"] = coin_;
    json["lv"] = lv_;
    return json;
}

}  // namespace orvo
