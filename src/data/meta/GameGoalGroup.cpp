/*
 * Reads achievement groups, orders their steps and finds the step that follows a given one. Steps
 * are attached after create, and getNextGameGoal follows the list order, so sortGameGoals must run
 * first.
 */
#include "data/meta/GameGoalGroup.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/meta/ALocalString.h"

#include <algorithm>

namespace orvo {

std::shared_ptr<GameGoalGroup> GameGoalGroup::create(const nlohmann::json& row) {
    auto record = std::make_shared<GameGoalGroup>();
    record->readBaseRow(row);
    record->stringID_ = RowValue::toInt(row, "stringID");
    record->iconID_ = RowValue::toInt(row, "iconID");
    record->kind_ = RowValue::toInt(row, "kind");
    record->lv_ = RowValue::toInt(row, "lv");
    record->seq_ = RowValue::toInt(row, "seq");
    return record;
}

const std::vector<GameGoalGroup::Type>& GameGoalGroup::types() {
    // The order of this list sets the order of the tabs; it does not follow the numeric values.
    static const std::vector<Type> kinds{{"레벨", LEVEL},       {"수확", FRUIT_GAIN},  {"생산", PRODUCT_GAIN},
                                         {"판매", TOTAL_SALE},  {"주문", TOTAL_ORDER}, {"설치", TOTAL_BLOCK}};
    return kinds;
}

std::shared_ptr<ALocalString> GameGoalGroup::localString() const {
    return DataManager::current().getData<ALocalString>(stringID_);
}

void GameGoalGroup::sortGameGoals() {
    std::stable_sort(gameGoals_.begin(), gameGoals_.end(),
                     [](const auto& a, const auto& b) { return a->seq() < b->seq(); });
}

GameGoalPtr GameGoalGroup::getNextGameGoal(const GameGoalPtr& step) const {
    // Compares pointers and not ids, so a separate copy of a step counts as foreign and leads back
    // to the first step.
    auto position = std::find(gameGoals_.begin(), gameGoals_.end(), step);
    if (position == gameGoals_.end()) {
        return gameGoals_.empty() ? nullptr : gameGoals_.front();
    }
    // Cannot run past the end, since the not-found case has returned; with steps A, B and C, B
    // gives C and C gives nullptr.
    ++position;
    return position == gameGoals_.end() ? nullptr : *position;
}

nlohmann::json GameGoalGroup::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["kind"] = kind_;
    json["lv"] = lv_;
    json["seq"] = seq_;
    json["stringID"] = stringID_;
    json["iconID"] = iconID_;
    return json;
}

}  // namespace orvo
