/*
 * Builds a collectible toy from its row and writes it back with its group, villager and star.
 */
#include "data/item/Gacha.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Gacha> Gacha::create(const nlohmann::json& row) {
    auto record = std::make_shared<Gacha>();
    record->readItemRow(row);
    // Sets lv alone, since readWorthRow would also take xp and coin from the row.
    record->setLv(RowValue::toInt(row, "lv"));
    record->seq_ = RowValue::toInt(row, "seq");
    record->npcID_ = RowValue::toInt(row, "npcID");
    record->gachaGroupID_ = RowValue::toInt(row, "gachaGroupID");
    record->star_ = RowValue::toInt(row, "star");
    return record;
}

nlohmann::json Gacha::toJSON() const {
    // Item::toJSON would add xp and coin, so this starts from the identity.
    nlohmann::json json = identityJSON();
    json["lv"] = lv();
    json["seq"] = seq_;
    json["npcID"] = npcID_;
    json["gachaGroupID"] = gachaGroupID_;
    json["star"] = star_;
    return json;
}

}  // namespace orvo
