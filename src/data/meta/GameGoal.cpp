/*
 * Reads achievement steps, adding a text and a group id to what every goal has, and offers the
 * labelled list of step kinds.
 */
#include "data/meta/GameGoal.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/meta/ALocalString.h"
#include "data/meta/LogType.h"

namespace orvo {

std::shared_ptr<GameGoal> GameGoal::create(const nlohmann::json& row) {
    auto record = std::make_shared<GameGoal>();
    // Fills the base fields too, so no separate readBaseRow is needed.
    record->readGoalRow(row);
    record->stringID_ = RowValue::toInt(row, "stringID");
    record->gameGoalGroupID_ = RowValue::toInt(row, "gameGoalGroupID");
    return record;
}

const std::vector<GameGoal::LogTypeLabel>& GameGoal::logTypes() {
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const std::vector<LogTypeLabel> labels{
        {LogType::GAIN, "생산"},          {LogType::BLOCK, "설치"},          {LogType::LEVEL_UP, "레벨"},
        {LogType::SALE, "상품별판매"},    {LogType::SHOP_ORDER, "가판대주문"}, {LogType::GARAGE_ORDER, "트럭주문"},
        {LogType::STATION_ORDER, "기차주문"}};
    return labels;
}

std::shared_ptr<ALocalString> GameGoal::localString() const {
    return DataManager::current().getData<ALocalString>(stringID_);
}

nlohmann::json GameGoal::toJSON() const {
    // Starts from the goal's keys, which already include the base ones; the gains are not written.
    nlohmann::json json = Goal::toJSON();
    json["gameGoalGroupID"] = gameGoalGroupID_;
    json["stringID"] = stringID_;
    return json;
}

}  // namespace orvo
