#pragma once

#include "data/Data.h"
#include "data/meta/GameGoal.h"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class ALocalString;

// An achievement: a ladder of steps climbed one at a time, filed under a tab and a badge by kind.
// The loader attaches the steps (addGameGoal, then sortGameGoals by seq).
class GameGoalGroup : public Data {
public:
    struct Type {
        std::string name;
        int value;
    };
    static constexpr int FRUIT_GAIN = 1;
    static constexpr int PRODUCT_GAIN = 3;
    static constexpr int TOTAL_ORDER = 4;
    static constexpr int TOTAL_BLOCK = 6;
    static constexpr int TOTAL_SALE = 8;
    static constexpr int LEVEL = 9;

    static std::shared_ptr<GameGoalGroup> create(const nlohmann::json& row);
    // The kinds in tab order with their shown names.
    static const std::vector<Type>& types();

    int stringID() const { return stringID_; }
    int iconID() const { return iconID_; }
    int kind() const { return kind_; }
    int type() const { return kind_; }
    int lv() const { return lv_; }
    int seq() const { return seq_; }
    std::shared_ptr<ALocalString> localString() const;

    const std::vector<GameGoalPtr>& gameGoals() const { return gameGoals_; }
    void addGameGoal(GameGoalPtr goal) { gameGoals_.push_back(std::move(goal)); }
    void sortGameGoals();
    // The step after `step`; nullptr after the last. A step of another group has no place here, so
    // the first step answers (nullptr for a group without steps).
    GameGoalPtr getNextGameGoal(const GameGoalPtr& step) const;

    nlohmann::json toJSON() const override;

private:
    int stringID_ = 0;
    int iconID_ = 0;
    int kind_ = 0;
    int lv_ = 0;
    int seq_ = 0;
    std::vector<GameGoalPtr> gameGoals_;
};

}  // namespace orvo
