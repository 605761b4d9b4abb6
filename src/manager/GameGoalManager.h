#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/meta/GameGoal.h"

namespace orvo {

class GameGoalGroup;
using GameGoalGroupPtr = std::shared_ptr<GameGoalGroup>;

// The rules of achievements. Each group is a ladder of steps on the player's lifetime counters; the
// player claims the current step once its count has reached the step's quantity (the step is met),
// which moves the group to its next step or, after the last, completes it. The manager keeps the
// open groups and one badge count per kind; both are rebuilt only when asked (start-up, a claim, the
// achievement window's closing), so a level-up alone opens no group until the next rebuild.
class GameGoalManager {
public:
    static constexpr const char* BADGE_PREFIX = "badge_";
    // The kind that stands for every kind: its badge is the sum of the six.
    static constexpr int ALL_KINDS = 0;

    // Start-up: builds the open list.
    void start();
    // Every group neither completed nor above the player's level. A group whose record names a step
    // it does not have is left out and logged: its current step cannot be told.
    void resetGameGoalGroups();
    // One count per kind of the achievement tabs: the open groups whose current step is met.
    void updateBadgeCount();
    // The count of a tab's kind; ALL_KINDS gives the sum of the six, any other kind 0.
    int getBadgeCount(int kind) const;

    // The step the group's record names; the first step without a record; null when the record
    // names a step the group does not have, or the group has no steps.
    GameGoalPtr getCurrentGameGoal(const GameGoalGroup& group) const;
    bool isGameGoalGroupEnough(const GameGoalGroup& group) const;
    // Met once the count has reached the quantity.
    bool isGameGoalEnough(const GameGoal& goal) const;
    // What the step counts on the player: gathered, owned or sold of its target (0 when the target
    // is not defined), the stall, truck and station order totals, or the level; 0 for other types.
    std::int64_t calcLogQty(const GameGoal& goal) const;
    // Called after each level-up window. It changes nothing: the new level's groups open with the
    // next rebuild.
    void levelUp() {}

    // Claims the group's current step when it is met: pays its gains (the HUD gauges follow) and,
    // in the same step, moves the group on: the record names the next step and is journalled, or,
    // after the last step, the group is entered as completed and its record removed. Then the open
    // list and the badges are rebuilt. Returns whether a reward was paid; a step not met pays nothing.
    bool claim(const GameGoalGroup& group);
    bool isGameGoalGroupComplete(const GameGoalGroup& group) const;

    const std::vector<GameGoalGroupPtr>& gameGoalGroups() const { return gameGoalGroups_; }
    // The rows of an achievement tab: the open groups of the kind (all of them for ALL_KINDS) within
    // the player's level, in ascending seq.
    std::vector<GameGoalGroupPtr> findGameGoalGroupsOfKind(int kind) const;

private:
    static std::string badgeKey(int kind);
    void moveOn(const GameGoalGroup& group, const GameGoalPtr& claimed);

    std::vector<GameGoalGroupPtr> gameGoalGroups_;
    std::map<std::string, int> badgeCounts_;
};

}  // namespace orvo
