/*
 * Works out the open achievements and their badge counts from the player's records and counters.
 * resetGameGoalGroups() builds the open list and updateBadgeCount() counts over that list, so the
 * badges must be refreshed second, as claim() does. The current step is not stored here:
 * getCurrentGameGoal() finds it through the group's record each time. claim() pays that step, lets
 * moveOn() change the record and then rebuilds both.
 */
#include "manager/GameGoalManager.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/meta/GameGoalGroup.h"
#include "data/meta/LogType.h"
#include "log/Me.h"
#include "log/object/GameGoalGroupLog.h"
#include "platform/core/Log.h"

namespace orvo {

// Only the list is built; until updateBadgeCount() runs, getBadgeCount() gives 0.
void GameGoalManager::start() { resetGameGoalGroups(); }

void GameGoalManager::resetGameGoalGroups() {
    // Cleared before the player is checked, so a call without a player leaves an empty list and
    // not an old one.
    gameGoalGroups_.clear();
    Me* me = SuperManager::me();
    if (!me) {
        platform::logError("achievements are listed before the player exists; none is open");
        return;
    }
    for (const auto& group : DataManager::current().getAllDataAs<GameGoalGroup>()) {
        if (isGameGoalGroupComplete(*group) || group->lv() > me->lv()) continue;
        // A group without any steps also gives null and is left out with the same message.
        if (!getCurrentGameGoal(*group)) {
            platform::logWarning("achievement " + group->key() + " names a step it does not have; it is left out");
            continue;
        }
        gameGoalGroups_.push_back(group);
    }
}

void GameGoalManager::updateBadgeCount() {
    badgeCounts_.clear();
    // Each known kind starts at 0, so a tab with nothing to claim still has an entry. A group of
    // any other kind finds no entry below and is not counted, not even in the total.
    for (const auto& type : GameGoalGroup::types()) badgeCounts_[badgeKey(type.value)] = 0;
    for (const auto& group : gameGoalGroups_) {
        if (!isGameGoalGroupEnough(*group)) continue;
        const auto count = badgeCounts_.find(badgeKey(group->kind()));
        if (count != badgeCounts_.end()) ++count->second;
    }
}

int GameGoalManager::getBadgeCount(int kind) const {
    if (kind == ALL_KINDS) {
        int total = 0;
        for (const auto& [key, count] : badgeCounts_) total += count;
        return total;
    }
    const auto count = badgeCounts_.find(badgeKey(kind));
    return count == badgeCounts_.end() ? 0 : count->second;
}

GameGoalPtr GameGoalManager::getCurrentGameGoal(const GameGoalGroup& group) const {
    const auto& steps = group.gameGoals();
    Me* me = SuperManager::me();
    const auto record = me ? me->gameGoalGroupLogger().findAs<GameGoalGroupLog>(group.key()) : nullptr;
    // No record means that no step has been claimed yet, so the ladder starts at its first step.
    if (!record) return steps.empty() ? nullptr : steps.front();
    const auto named = std::find_if(steps.begin(), steps.end(),
                                    [&record](const GameGoalPtr& step) { return step->key() == record->gameGoalKey(); });
    return named == steps.end() ? nullptr : *named;
}

bool GameGoalManager::isGameGoalGroupEnough(const GameGoalGroup& group) const {
    const auto step = getCurrentGameGoal(group);
    return step && isGameGoalEnough(*step);
}

// For whole numbers this is the same as reaching the quantity: with 10 wanted, 9 > 9 fails and 10
// > 9 holds.
bool GameGoalManager::isGameGoalEnough(const GameGoal& goal) const { return calcLogQty(goal) > goal.qty() - 1; }

std::int64_t GameGoalManager::calcLogQty(const GameGoal& goal) const {
    Me* me = SuperManager::me();
    if (!me) return 0;
    // The first three types count one particular item and need a target; the order totals and the
    // level do not look at it.
    const bool hasTarget = goal.data() != nullptr;
    switch (goal.logType()) {
        case LogType::GAIN: return hasTarget ? me->gatherQty(goal.dataKey()) : 0;
        case LogType::BLOCK: return hasTarget ? me->blockQty(goal.dataKey()) : 0;
        case LogType::SALE: return hasTarget ? me->saleQty(goal.dataKey()) : 0;
        case LogType::SHOP_ORDER: return me->shopOrderTotal();
        case LogType::GARAGE_ORDER: return me->garageOrderTotal();
        case LogType::STATION_ORDER: return me->stationOrderTotal();
        case LogType::LEVEL_UP: return me->lv();
        default: return 0;
    }
}

bool GameGoalManager::claim(const GameGoalGroup& group) {
    Me* me = SuperManager::me();
    const auto step = getCurrentGameGoal(group);
    if (!me || !step || isGameGoalGroupComplete(group) || !isGameGoalEnough(*step)) return false;
    me->gainItems(step->gains());
    // Moving on before the rebuild matters: the list and badges are worked out from the record,
    // and would otherwise still show the step just paid. The group is not used after this, since
    // the rebuild clears the list that may hold it.
    moveOn(group, step);
    resetGameGoalGroups();
    updateBadgeCount();
    return true;
}

bool GameGoalManager::isGameGoalGroupComplete(const GameGoalGroup& group) const {
    Me* me = SuperManager::me();
    return me && me->completeGameGoalGroupLogger().hasLog(group.key());
}

std::vector<GameGoalGroupPtr> GameGoalManager::findGameGoalGroupsOfKind(int kind) const {
    Me* me = SuperManager::me();
    std::vector<GameGoalGroupPtr> rows;
    for (const auto& group : gameGoalGroups_) {
        if ((kind == ALL_KINDS || group->kind() == kind) && me && group->lv() <= me->lv()) rows.push_back(group);
    }
    // Groups with equal seq keep their order from the open list.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->seq() < b->seq(); });
    return rows;
}

std::string GameGoalManager::badgeKey(int kind) { return BADGE_PREFIX + std::to_string(kind); }

// A group that has a next step keeps (or gets) a record naming it; a group without one is complete
// and keeps no record.
void GameGoalManager::moveOn(const GameGoalGroup& group, const GameGoalPtr& claimed) {
    // The player is dereferenced without a test, so callers must have checked for one, as claim()
    // does.
    Me& me = *SuperManager::me();
    KeyLogger& logger = me.gameGoalGroupLogger();
    auto record = logger.findAs<GameGoalGroupLog>(group.key());
    const GameGoalPtr next = group.getNextGameGoal(claimed);
    // For steps A, B and C, claiming A without a record creates one naming B, claiming B changes
    // it to C, and claiming C ends here. The completed entry is what keeps the group out of the
    // list: with its record gone, it would otherwise start again at A.
    if (!next) {
        me.completeGameGoalGroupLogger().add(group.key());
        if (record) logger.remove(record);
        return;
    }
    if (record) {
        record->setGameGoalKey(next->key());
    } else {
        record = std::make_shared<GameGoalGroupLog>(group.key(), next->key(), 0);
    }
    logger.add(record);
}

}  // namespace orvo
