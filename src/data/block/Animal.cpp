#include "data/block/Animal.h"

#include "data/DataQty.h"
#include "data/RowValue.h"
#include "data/block/GainLookup.h"
#include "data/item/Param.h"
#include "data/item/Product.h"

namespace orvo {

std::shared_ptr<Animal> Animal::create(const nlohmann::json& row) {
    auto record = std::make_shared<Animal>();
    record->readBlockRow(row, 0);
    record->duration_ = RowValue::toInt(row, "duration");
    record->regenQty_ = RowValue::toInt(row, "regenQty");
    record->capa_ = RowValue::toInt(row, "capa");
    return record;
}

void Animal::setGains(DataQtyList gains) {
    gains_ = std::move(gains);
    productGain_.reset();
    xpGain_.reset();
}

IDataQtyPtr Animal::gain() const {
    if (!gains_.empty()) return gains_.front();
    return DataQty::make(Param::XP_KEY, 1);
}

IDataQtyPtr Animal::cost() const {
    if (!costs_.empty()) return costs_.front();
    return DataQty::make(Param::XP_KEY, -1);
}

void Animal::findHarvestGains() const { GainLookup::findLast<Product, Param>(gains_, productGain_, xpGain_); }

IDataQtyPtr Animal::productGain() const {
    if (!productGain_) findHarvestGains();
    return productGain_;
}

IDataQtyPtr Animal::xpGain() const {
    if (!xpGain_) findHarvestGains();
    return xpGain_;
}

nlohmann::json Animal::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["duration"] = duration_;
    json["regenQty"] = regenQty_;
    json["capa"] = capa_;
    return json;
}

}  // namespace orvo
