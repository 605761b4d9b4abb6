/*
 * Keeps the quest definitions sorted once and works on the player's active and completed quest
 * loggers. addNewQuests() turns eligible definitions into records, updaetAllQuestLogs() measures
 * them again, and a tap opens or completes them. Closing the window of a completed quest calls
 * addNewQuests() again, which is how follow-ups arrive. The player is fetched afresh on each call
 * and may still be absent, in which case nothing changes.
 */
#include "manager/QuestManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/meta/Quest.h"
#include "log/Me.h"
#include "manager/IQuestColumn.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"

namespace orvo {

QuestManager::QuestManager() : quests_(DataManager::current().getAllDataAs<Quest>()) {
    // Level decides before seq, so (1, 9) precedes (2, 1). Quests equal in both keep their table
    // order, which the positions stored below then fix for the column.
    std::stable_sort(quests_.begin(), quests_.end(), [](const QuestPtr& a, const QuestPtr& b) {
        return std::make_tuple(a->lv(), a->seq()) < std::make_tuple(b->lv(), b->seq());
    });
    for (std::size_t position = 0; position < quests_.size(); ++position) listPositions_[quests_[position]->key()] = position;
}

std::vector<QuestPtr> QuestManager::findNewQuests() const {
    std::vector<QuestPtr> found;
    if (!SuperManager::me()) return found;
    for (const auto& quest : quests_) {
        if (isNewQuest(*quest)) found.push_back(quest);
    }
    return found;
}

bool QuestManager::isNewQuest(const Quest& quest) const {
    Me& me = *SuperManager::me();
    const std::string preQuestKey = quest.preQuestKey();
    // An empty prerequisite key means there is none. A quest found in either logger is refused, so
    // repeated calls do not give it twice.
    return quest.ava() != 0 && quest.lv() != 0 && quest.lv() <= me.lv() && !me.questLogger().find(quest.key()) &&
           !me.completeQuestLogger().hasLog(quest.key()) &&
           (preQuestKey.empty() || me.completeQuestLogger().hasLog(preQuestKey));
}

std::vector<QuestLogPtr> QuestManager::addNewQuests() {
    std::vector<QuestLogPtr> given;
    Me* me = SuperManager::me();
    if (!me) {
        platform::logError("quests are given before the player exists; none is given");
        return given;
    }
    // Read once before the loop, so quests given together share a start time and the column can
    // fall back on their list position.
    const std::int64_t startTime = SuperManager::ticker().currentTime();
    for (const auto& quest : findNewQuests()) {
        auto questLog = QuestLog::make(*quest, startTime);
        // Measured before it is added, so the record goes into the logger with its goals already
        // counted.
        questLog->update();
        me->questLogger().add(questLog);
        given.push_back(std::move(questLog));
    }
    return given;
}

void QuestManager::updaetAllQuestLogs() {
    Me* me = SuperManager::me();
    if (!me) return;
    for (const auto& questLog : me->questLogger().allAs<QuestLog>()) {
        // A record whose measures stayed as they were is stored as it is: journalling it again
        // would only rewrite the same entry, after every inventory change.
        if (!questLog->isComplete() && questLog->update()) me->questLogger().add(questLog);
    }
    // Runs even when no record changed.
    if (const auto column = column_.lock()) column->showEnoughQuestTips();
}

std::vector<QuestLogPtr> QuestManager::findQuestLogsInColumnOrder() const {
    Me* me = SuperManager::me();
    if (!me) return {};
    auto questLogs = me->questLogger().allAs<QuestLog>();
    // The logger holds no order of its own, so equal start times fall back on the list position
    // and, for quests no longer defined, on the key.
    std::sort(questLogs.begin(), questLogs.end(), [this](const QuestLogPtr& a, const QuestLogPtr& b) {
        // Negating puts larger values first: a complete quest (1) started at 100 gives (-1, -100)
        // and precedes an unfinished one started at 200 with (0, -200).
        return std::make_tuple(-a->complete(), -a->startTime(), listPosition(*a), a->key()) <
               std::make_tuple(-b->complete(), -b->startTime(), listPosition(*b), b->key());
    });
    return questLogs;
}

std::size_t QuestManager::listPosition(const QuestLog& questLog) const {
    const auto found = listPositions_.find(questLog.key());
    // The largest position sorts quests without a definition behind the defined ones of the same
    // start time.
    return found == listPositions_.end() ? std::numeric_limits<std::size_t>::max() : found->second;
}

bool QuestManager::openQuestLog(const QuestLogPtr& questLog) {
    Me* me = SuperManager::me();
    if (!me || !questLog || questLog->isOpened()) return false;
    questLog->open();
    me->questLogger().add(questLog);
    return true;
}

bool QuestManager::completeQuestLogIfEnough(const QuestLogPtr& questLog) {
    Me* me = SuperManager::me();
    // Only the record the player holds as active can complete: a stale copy would pay twice.
    if (!me || !questLog || me->questLogger().find(questLog->key()) != questLog) return false;
    if (questLog->isComplete() || !questLog->isEnough()) return false;
    me->completeQuestLog(questLog);
    return true;
}

bool QuestManager::afterQuestWindowClose(const QuestLogPtr& questLog) {
    if (!questLog || !questLog->isComplete()) return false;
    // The event needs both the definition and a game frame; without them it is skipped, yet the
    // follow-up quests are still given.
    if (const auto quest = questLog->quest(); quest && SuperManager::hasGameFrame()) {
        SuperManager::gameFrame().main().dispatchEventWith(QUEST_COMPLETE, false, quest);
    }
    addNewQuests();
    return true;
}

}  // namespace orvo
