/*
 * Turns shop rows into sale entries and picks the price tier that applies to an owned count or a
 * player level. A row gives only ids for its block, icon and text, and each accessor looks the
 * record up in the current tables. The tiers are added later, and the tier searches rely on
 * sortOptions having run after the last addition.
 */
#include "data/meta/BlockSale.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/block/Block.h"
#include "data/meta/ALocalString.h"
#include "data/meta/Icon.h"

#include <algorithm>

namespace orvo {

std::shared_ptr<BlockSale> BlockSale::create(const nlohmann::json& row) {
    auto record = std::make_shared<BlockSale>();
    record->readBaseRow(row);
    record->stringID_ = RowValue::toInt(row, "stringID");
    record->iconID_ = RowValue::toInt(row, "iconID");
    record->cID_ = RowValue::toInt(row, "cID");
    record->mID_ = RowValue::toInt(row, "mID");
    record->type_ = RowValue::toInt(row, "type");
    record->subType_ = RowValue::toInt(row, "subType");
    std::string detail = RowValue::toText(row, "detail").value_or("");
    // A missing and an empty detail both become the word "detail", which toJSON then writes out.
    record->detail_ = detail.empty() ? "detail" : detail;
    record->lv_ = RowValue::toInt(row, "lv");
    record->seq_ = RowValue::toInt(row, "seq");
    record->duration_ = RowValue::toInt(row, "duration");
    record->xp_ = RowValue::toInt(row, "xp");
    return record;
}

const std::vector<BlockSale::Type>& BlockSale::types() {
    static const std::vector<Type> kinds{{"animal", ANIMAL}, {"factory", FACTORY}, {"tree", TREE},
                                         {"furni", FURNI},   {"tile", TILE},       {"fence", FENCE},
                                         {"field", FIELD},   {"cage", CAGE},       {"flower", FLOWER},
                                         {"monument", MONUMENT}};
    return kinds;
}

std::shared_ptr<Block> BlockSale::block() const {
    return DataManager::current().getDataByKeyAs<Block>(makeKey(cID_, mID_));
}

std::shared_ptr<Icon> BlockSale::icon() const { return DataManager::current().getData<Icon>(iconID_); }

std::shared_ptr<ALocalString> BlockSale::localString() const {
    return DataManager::current().getData<ALocalString>(stringID_);
}

void BlockSale::sortOptions() {
    std::stable_sort(options_.begin(), options_.end(), [](const auto& a, const auto& b) {
        // The order by lv is what the backward search in getOptionByLv needs; seq only decides
        // between tiers of equal lv.
        if (a->lv() != b->lv()) return a->lv() < b->lv();
        return a->seq() < b->seq();
    });
}

BlockSaleOptionPtr BlockSale::getOptionByQty(int count) const {
    if (options_.empty()) return nullptr;
    if (options_.size() == 1) return options_.front();
    for (const auto& option : options_) {
        // With qty 1, 3 and 5, a count of 1 gives the tier of 3. A count of 5 passes them all and
        // gets the last tier, so a returned tier does not mean there is room for another copy.
        if (option->qty() > count) return option;
    }
    return options_.back();
}

BlockSaleOptionPtr BlockSale::getOptionByLv(int level) const {
    // Searching from the back finds the highest open tier first: with lv 1, 5 and 9, level 7 gives
    // the tier of 5. Below the first tier the result is nullptr.
    for (auto it = options_.rbegin(); it != options_.rend(); ++it) {
        if ((*it)->lv() <= level) return *it;
    }
    return nullptr;
}

bool BlockSale::hasOptionAt(int level) const {
    return std::any_of(options_.begin(), options_.end(), [level](const auto& option) { return option->lv() == level; });
}

bool BlockSale::isNewOpenedAt(std::int64_t shopLv, std::int64_t playerLv) const {
    const auto option = getOptionByLv(int(shopLv));
    // The look-up already ensures lv <= shopLv, so the first test leaves only equality. With tiers
    // at 1 and 5 and a player at 6, shopLv 5 gives true, while shopLv 6 finds the tier of 5 and
    // gives false.
    return option && option->lv() >= shopLv && option->lv() <= playerLv;
}

nlohmann::json BlockSale::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["iconID"] = iconID_;
    json["stringID"] = stringID_;
    json["cID"] = cID_;
    json["mID"] = mID_;
    json["type"] = type_;
    json["subType"] = subType_;
    json["seq"] = seq_;
    json["lv"] = lv_;
    json["duration"] = duration_;
    json["xp"] = xp_;
    json["detail"] = detail_;
    return json;
}

}  // namespace orvo
