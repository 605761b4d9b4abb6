/*
 * Measures a quest goal as the difference between two readings of a player counter. make takes the
 * first reading through startingValue; update takes later ones through readValue and sets the
 * reached flag once isEnough agrees. Reading a counter needs an entered player, since
 * PlayerProgress::current() throws without one.
 */
#include "log/object/QuestGoalLog.h"

#include "data/DataManager.h"
#include "data/block/Block.h"
#include "data/item/Item.h"
#include "data/meta/LogType.h"
#include "data/meta/QuestGoal.h"
#include "log/LogJson.h"
#include "log/object/PlayerProgress.h"
#include "log/object/RecordJson.h"

namespace orvo {
namespace {

// The log types that name their own counter; any other type counts by what its target is.
bool hasOwnCounter(unsigned logType) {
    // Keep these cases in step with the switch in readValue: a type handled there but left out
    // here would start at 0 whenever its target is a Block.
    switch (logType) {
        case LogType::BLOCK:
        case LogType::SALE:
        case LogType::GAIN:
        case LogType::OPEN_PRESET:
        case LogType::FRIEND_COUNT:
        case LogType::STATION_ORDER:
        case LogType::GARAGE_ORDER:
        case LogType::SHOP_ORDER: return true;
        default: return false;
    }
}

}  // namespace

QuestGoalLog::QuestGoalLog(std::string key, std::int64_t initialQty, std::int64_t qty, int complete)
    : Log(std::move(key)), initialQty_(initialQty), qty_(qty), complete_(complete) {}

std::shared_ptr<QuestGoalLog> QuestGoalLog::make(const QuestGoal& questGoal) {
    const std::int64_t start = startingValue(questGoal);
    return std::make_shared<QuestGoalLog>(questGoal.key(), start, start, 0);
}

std::shared_ptr<QuestGoalLog> QuestGoalLog::create(const nlohmann::json& value) {
    return std::make_shared<QuestGoalLog>(LogJson::readText(value, "k"), LogJson::readInteger(value, "i"),
                                          LogJson::readInteger(value, "q"), RecordJson::readInt(value, "c"));
}

std::optional<std::int64_t> QuestGoalLog::readValue(const QuestGoal& questGoal) {
    const auto& player = PlayerProgress::current();
    // The log type decides first; the target's class matters only for types without a case of
    // their own.
    const std::string target = questGoal.dataKey();
    switch (questGoal.logType()) {
        case LogType::BLOCK: return player.blockQty(target);
        case LogType::SALE: return player.saleQty(target);
        case LogType::GAIN: return player.gatherQty(target);
        case LogType::OPEN_PRESET: return player.hasPresetLog(target) ? 1 : 0;
        case LogType::FRIEND_COUNT: return player.friendCount();
        case LogType::STATION_ORDER: return player.stationOrderTotal();
        case LogType::GARAGE_ORDER: return player.garageOrderTotal();
        case LogType::SHOP_ORDER: return player.shopOrderTotal();
        default: break;
    }
    // An Item counts what was gathered and a Block what was placed. A null target fails both casts
    // and yields no value.
    const auto data = questGoal.data();
    if (std::dynamic_pointer_cast<Item>(data)) return player.gatherQty(target);
    if (std::dynamic_pointer_cast<Block>(data)) return player.blockQty(target);
    return std::nullopt;
}

std::int64_t QuestGoalLog::startingValue(const QuestGoal& questGoal) {
    const auto data = questGoal.data();
    const unsigned logType = questGoal.logType();
    // An already opened preset reads 1, so starting at 1 would leave a goal of one out of reach;
    // from 0 the first update meets it.
    if (!data || logType == LogType::OPEN_PRESET) return 0;
    // With 3 blocks already placed, a goal of 5 needs only 2 more. LogType::BLOCK is not caught
    // here and starts from the present count instead.
    if (!hasOwnCounter(logType) && std::dynamic_pointer_cast<Block>(data)) return 0;
    return readValue(questGoal).value_or(0);
}

bool QuestGoalLog::update() {
    const auto goal = questGoal();
    // A reached goal is no longer measured, so a later change of the counter cannot undo it.
    if (!goal || isComplete() || !goal->data()) return false;
    const auto value = readValue(*goal);
    if (!value) return false;
    const bool changed = qty_ != *value;
    // Must be stored before isEnough, which compares qty_ and not the fresh value.
    qty_ = *value;
    if (!isEnough()) return changed;
    complete_ = 1;
    // True even when the measure stayed the same, because the flag has just been set.
    return true;
}

bool QuestGoalLog::isEnough() const {
    const auto goal = questGoal();
    // With 40 sold at the start and a goal of 10, the goal is reached at 50.
    return goal && qty_ - initialQty_ >= goal->qty();
}

std::shared_ptr<QuestGoal> QuestGoalLog::questGoal() const {
    return DataManager::current().getDataByKeyAs<QuestGoal>(key());
}

nlohmann::json QuestGoalLog::toJSON() const {
    nlohmann::json out = nlohmann::json::object();
    out.emplace("k", key());
    out.emplace("i", initialQty_);
    out.emplace("q", qty_);
    out.emplace("c", complete_);
    return out;
}

}  // namespace orvo
