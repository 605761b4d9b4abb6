#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "log/Log.h"
#include "log/object/QuestGoalLog.h"

namespace orvo {

class Quest;

// The player's progress on one offered quest: one goal record per goal as the quest stood when it
// was offered.
class QuestLog : public Log {
public:
    using QuestGoalLogList = std::vector<QuestGoalLogPtr>;

    explicit QuestLog(std::string key = {}, int opened = 0, QuestGoalLogList questGoalLogs = {}, int complete = 0,
                      std::int64_t startTime = 0);

    static std::shared_ptr<QuestLog> make(const Quest& quest, std::int64_t startTime);
    // The member name is the key; the "k" written inside is not read.
    static std::shared_ptr<QuestLog> create(const std::string& key, const nlohmann::json& value);

    // Measures every goal again; returns whether any of them changed.
    bool update();
    QuestGoalLogPtr findByQuestGoal(const QuestGoal& questGoal) const;
    // Every goal that still exists is reached; a quest without goals is enough at once.
    bool isEnough() const;
    bool isOpened() const { return opened_ == 1; }
    void open() { opened_ = 1; }
    bool isComplete() const { return complete_ == 1; }
    void makeComplete() { complete_ = 1; }

    std::shared_ptr<Quest> quest() const;
    const QuestGoalLogList& questGoalLogs() const { return questGoalLogs_; }
    int complete() const { return complete_; }
    std::int64_t startTime() const { return startTime_; }
    void setStartTime(std::int64_t startTime) { startTime_ = startTime; }

    nlohmann::json toJSON() const override;

private:
    int opened_ = 0;
    QuestGoalLogList questGoalLogs_;
    std::unordered_map<std::string, QuestGoalLogPtr> byGoalKey_;
    int complete_ = 0;
    std::int64_t startTime_ = 0;
};

using QuestLogPtr = std::shared_ptr<QuestLog>;

}  // namespace orvo
