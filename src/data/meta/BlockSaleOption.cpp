/*
 * Reads price tiers and resolves the two things a tier names by id, its shop entry and its
 * prerequisite block. The costs are not part of the row read here.
 */
#include "data/meta/BlockSaleOption.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/meta/BlockSale.h"

namespace orvo {

std::shared_ptr<BlockSaleOption> BlockSaleOption::create(const nlohmann::json& row) {
    auto record = std::make_shared<BlockSaleOption>();
    record->readBaseRow(row);
    record->blockSaleID_ = RowValue::toInt(row, "blockSaleID");
    record->lv_ = RowValue::toInt(row, "lv");
    record->seq_ = RowValue::toInt(row, "seq");
    record->qty_ = RowValue::toInt(row, "qty");
    record->ocID_ = RowValue::toInt(row, "ocID");
    record->omID_ = RowValue::toInt(row, "omID");
    record->oQty_ = RowValue::toInt(row, "oQty");
    return record;
}

std::shared_ptr<BlockSale> BlockSaleOption::blockSale() const {
    // Looked up by id on each call; a stored shared pointer would form an ownership cycle, since
    // the entry holds its tiers.
    return DataManager::current().getData<BlockSale>(blockSaleID_);
}

std::string BlockSaleOption::preBlockKey() const {
    // One zero id is enough to mean no prerequisite, so 0 and 7 give "" and not a key.
    if (ocID_ == 0 || omID_ == 0) return "";
    return makeKey(ocID_, omID_);
}

nlohmann::json BlockSaleOption::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["lv"] = lv_;
    json["blockSaleID"] = blockSaleID_;
    json["seq"] = seq_;
    json["qty"] = qty_;
    json["ocID"] = ocID_;
    json["omID"] = omID_;
    json["oQty"] = oQty_;
    return json;
}

}  // namespace orvo
