#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "log/Log.h"

namespace orvo {

class QuestGoal;

// The progress of one quest goal: the goal's counter when the quest was offered and at the last
// measure, so that a quest counts only what the player does after receiving it.
class QuestGoalLog : public Log {
public:
    explicit QuestGoalLog(std::string key = {}, std::int64_t initialQty = 0, std::int64_t qty = 0, int complete = 0);

    // Both values start at the goal's starting value.
    static std::shared_ptr<QuestGoalLog> make(const QuestGoal& questGoal);
    static std::shared_ptr<QuestGoalLog> create(const nlohmann::json& value);
    // The counter a goal reads, by its log type and target; none for a kind nothing is read for.
    static std::optional<std::int64_t> readValue(const QuestGoal& questGoal);
    // What a new goal counts from: 0 where blocks placed (or presets opened) before the quest count
    // towards it, and 0 when its target names nothing.
    static std::int64_t startingValue(const QuestGoal& questGoal);

    // Measures again, unless the goal is gone, already reached or names no target. Returns whether
    // the measure or the reached flag changed.
    bool update();
    bool isEnough() const;
    bool isComplete() const { return complete_ == 1; }

    std::shared_ptr<QuestGoal> questGoal() const;
    std::int64_t initialQty() const { return initialQty_; }
    void setInitialQty(std::int64_t initialQty) { initialQty_ = initialQty; }
    std::int64_t qty() const { return qty_; }
    int complete() const { return complete_; }

    nlohmann::json toJSON() const override;

private:
    std::int64_t initialQty_ = 0;
    std::int64_t qty_ = 0;
    int complete_ = 0;
};

using QuestGoalLogPtr = std::shared_ptr<QuestGoalLog>;

}  // namespace orvo
