/*
 * Wishes come from a table row through create or from code through make. goodsLv, goodsName and
 * coin resolve the target through goods() at each call and fall back to fixed values when it is no
 * Item, so their callers need no null check.
 */
#include "data/meta/Shopping.h"

#include "data/RowValue.h"
#include "data/item/Item.h"
#include "helper/RandomGenerator.h"

namespace orvo {

std::shared_ptr<Shopping> Shopping::create(const nlohmann::json& row) {
    auto shopping = std::make_shared<Shopping>();
    shopping->readRelationRow(row);
    shopping->qty_ = RowValue::toInt(row, "qty");
    shopping->lv_ = RowValue::toInt(row, "lv");
    return shopping;
}

std::shared_ptr<Shopping> Shopping::make(int cID, int mID, int qty, int lv) {
    auto shopping = std::make_shared<Shopping>();
    shopping->setName("");
    shopping->setTarget(cID, mID);
    shopping->qty_ = qty;
    shopping->lv_ = lv;
    return shopping;
}

// A target of another class gives nullptr just as a missing one does.
std::shared_ptr<Item> Shopping::goods() const { return std::dynamic_pointer_cast<Item>(data()); }

int Shopping::goodsLv() const {
    auto item = goods();
    return item ? item->lv() : 1;
}

std::string Shopping::goodsName() const {
    auto item = goods();
    return item ? item->name() : "";
}

int Shopping::coin() const {
    auto item = goods();
    return item ? item->coin() : 0;
}

std::string Shopping::dataLvName() const {
    std::string text = "lv";
    text.append(std::to_string(goodsLv())).append(" ").append(goodsName());
    return text;
}

double Shopping::levelGap() const {
    // With myLv 10 and goods of level 7 this is 3 plus the draw. A sort has to read it once per
    // wish and compare the stored values, since a comparison must not change its answer midway.
    return static_cast<double>(myLv_ - goodsLv()) + RandomGenerator::current().random();
}

std::string Shopping::showingName() const {
    std::string text = "[";
    text.append(std::to_string(goodsLv())).append("] ").append(name());
    // This is the wish's own name, which make leaves empty; dataLvName shows the name of the
    // goods.
    return text;
}

nlohmann::json Shopping::toJSON() const {
    nlohmann::json row = DataRelation::toJSON();
    row["qty"] = qty_;
    row["lv"] = lv_;
    return row;
}

}  // namespace orvo
