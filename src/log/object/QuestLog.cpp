/*
 * Groups the goal records of one quest and answers for them together. The list keeps their order
 * for measuring and saving, and a map shares the same pointers for lookup by goal key. Neither
 * update nor isEnough touches the quest's own complete flag; that takes a call to makeComplete.
 */
#include "log/object/QuestLog.h"

#include "data/DataManager.h"
#include "data/meta/Quest.h"
#include "data/meta/QuestGoal.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"

namespace orvo {

QuestLog::QuestLog(std::string key, int opened, QuestGoalLogList questGoalLogs, int complete, std::int64_t startTime)
    : Log(std::move(key)), opened_(opened), questGoalLogs_(std::move(questGoalLogs)), complete_(complete),
      startTime_(startTime) {
    // Reads the member because the parameter has been moved from. Entries must not be null. If two
    // share a key, both stay in the list but lookup finds the later one.
    for (const auto& goalLog : questGoalLogs_) byGoalKey_[goalLog->key()] = goalLog;
}

std::shared_ptr<QuestLog> QuestLog::make(const Quest& quest, std::int64_t startTime) {
    QuestGoalLogList goals;
    for (const auto& goal : quest.questGoals()) {
        // Null goals are dropped here because the constructor dereferences every entry.
        if (goal) goals.push_back(QuestGoalLog::make(*goal));
    }
    return std::make_shared<QuestLog>(quest.key(), 0, std::move(goals), 0, startTime);
}

std::shared_ptr<QuestLog> QuestLog::create(const std::string& key, const nlohmann::json& value) {
    QuestGoalLogList goals;
    if (value.is_object()) {
        const auto saved = value.find("q");
        // A missing or non-array "q" gives a quest without goals, and entries that are not objects
        // are skipped.
        if (saved != value.end() && saved->is_array()) {
            for (const auto& goal : *saved) {
                if (goal.is_object()) goals.push_back(QuestGoalLog::create(goal));
            }
        }
    }
    return std::make_shared<QuestLog>(key, RecordJson::readInt(value, "o"), std::move(goals),
                                      RecordJson::readInt(value, "c"), LogJson::readInteger(value, "s"));
}

bool QuestLog::update() {
    bool changed = false;
    // The call stands left of the || so that it runs for every goal; the other way round,
    // measuring would stop after the first change.
    for (const auto& goalLog : questGoalLogs_) changed = goalLog->update() || changed;
    return changed;
}

QuestGoalLogPtr QuestLog::findByQuestGoal(const QuestGoal& questGoal) const {
    const auto it = byGoalKey_.find(questGoal.key());
    return it == byGoalKey_.end() ? nullptr : it->second;
}

bool QuestLog::isEnough() const {
    for (const auto& goalLog : questGoalLogs_) {
        // A goal whose definition is gone is passed over, so it cannot keep the quest from being
        // finished.
        if (goalLog->questGoal() && !goalLog->isComplete()) return false;
    }
    return true;
}

std::shared_ptr<Quest> QuestLog::quest() const { return DataManager::current().getDataByKeyAs<Quest>(key()); }

nlohmann::json QuestLog::toJSON() const {
    nlohmann::json goals = nlohmann::json::array();
    goals.get_ref<nlohmann::json::array_t&>().reserve(questGoalLogs_.size());
    for (const auto& goalLog : questGoalLogs_) goals.push_back(goalLog->toJSON());
    nlohmann::json out = nlohmann::json::object();
    out.emplace("k", key());
    out.emplace("o", opened_);
    out.emplace("q", std::move(goals));
    out.emplace("c", complete_);
    out.emplace("s", startTime_);
    return out;
}

}  // namespace orvo
