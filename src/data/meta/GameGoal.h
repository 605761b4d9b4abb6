#pragma once

#include "data/IHasGains.h"
#include "data/meta/Goal.h"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class ALocalString;

// One step of an achievement group, paying `gains` when claimed. The loader attaches it to the group
// named by gameGoalGroupID.
class GameGoal : public Goal, public IHasGains {
public:
    struct LogTypeLabel {
        unsigned logType;
        std::string label;
    };

    static std::shared_ptr<GameGoal> create(const nlohmann::json& row);
    // The step kinds an achievement editor offers, with their labels.
    static const std::vector<LogTypeLabel>& logTypes();

    int stringID() const { return stringID_; }
    int gameGoalGroupID() const { return gameGoalGroupID_; }
    std::shared_ptr<ALocalString> localString() const;

    DataQtyList& gains() override { return gains_; }

    nlohmann::json toJSON() const override;

private:
    int stringID_ = 0;
    int gameGoalGroupID_ = 0;
    DataQtyList gains_;
};

using GameGoalPtr = std::shared_ptr<GameGoal>;

}  // namespace orvo
