#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "eventType/EventType.h"
#include "log/object/QuestLog.h"

namespace orvo {

class IQuestColumn;
class Quest;
using QuestPtr = std::shared_ptr<Quest>;

// The rules of quests: which quests the player receives and when, the measuring of the active
// quests' goals, and the steps of a tap on a quest (opening, completing, what follows its window).
// Every change is recorded through the player's loggers at once, so the journal follows it.
class QuestManager {
public:
    // Sent on the root, not bubbling, with the completed Quest as data, once its window has closed.
    static constexpr const char* QUEST_COMPLETE = EventType::QUEST_COMPLETE;

    // Reads every quest definition once, in ascending level, then seq. The definitions must have
    // loaded: the locator makes the manager on first use, which comes after start-up's loading.
    QuestManager();

    // The quests that may be given now, in list order: offered (ava not 0) from a level (lv not 0)
    // the player has reached, neither active nor completed, and with their prerequisite completed.
    std::vector<QuestPtr> findNewQuests() const;
    // Gives each quest found, all with the present game time as start: a record made from the
    // player's present counters, measured once (a goal met already is complete from the start) and
    // added to the quest logger. Returns the records given, in that order.
    std::vector<QuestLogPtr> addNewQuests();
    // Measures every active quest that is not complete again and adds each record whose measures
    // changed to the quest logger again (which journals it); then the column refreshes its enough
    // marks.
    void updaetAllQuestLogs();

    // The active quests as the column lists them: complete first, then the newest first; quests
    // given together keep the list order, so the order holds from one rebuild to the next.
    std::vector<QuestLogPtr> findQuestLogsInColumnOrder() const;

    // The first tap on a quest: sets its opened flag and records it. Returns whether this tap
    // opened it (false for a quest opened before).
    bool openQuestLog(const QuestLogPtr& questLog);
    // A tap on an active quest whose goals are all met completes it before its window opens: the
    // gains are booked (the window shows them), the villager's favour grows, the quest leaves the
    // active set for the completed one. Returns whether it completed; anything else changes nothing.
    bool completeQuestLogIfEnough(const QuestLogPtr& questLog);
    // After a quest's window has closed: for a completed quest, tells the root and gives the quests
    // that have become available (its follow-ups). Returns whether the quest was complete, which is
    // when the column rebuilds.
    bool afterQuestWindowClose(const QuestLogPtr& questLog);

    // The column whose enough marks follow each measuring; held weakly, so a column that is gone is
    // simply not told.
    void setQuestColumn(std::weak_ptr<IQuestColumn> column) { column_ = std::move(column); }

    const std::vector<QuestPtr>& quests() const { return quests_; }

private:
    bool isNewQuest(const Quest& quest) const;
    std::size_t listPosition(const QuestLog& questLog) const;

    std::vector<QuestPtr> quests_;
    std::unordered_map<std::string, std::size_t> listPositions_;
    std::weak_ptr<IQuestColumn> column_;
};

}  // namespace orvo
