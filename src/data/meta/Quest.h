#pragma once

#include "data/Data.h"
#include "data/IHasGains.h"
#include "data/IHasIcon.h"
#include "data/IHasWords.h"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class ALocalString;
class QuestGoal;
using QuestGoalList = std::vector<std::shared_ptr<QuestGoal>>;

// A quest handed out by villager npcID from player level lv (0: never offered), optionally after
// quest preQuestID. Completing it grants `gains` and adds favor to the villager. The loader attaches
// its goals (addQuestGoal, then sortQuestGoals by seq) and its dialogue lines.
class Quest : public Data, public IHasGains, public IHasWords, public IHasIcon {
public:
    static constexpr const char* DEF_ID = "76";

    static std::shared_ptr<Quest> create(const nlohmann::json& row);

    int stringID() const { return stringID_; }
    int iconID() const { return iconID_; }
    int questGroupID() const { return questGroupID_; }
    int seq() const { return seq_; }
    int duration() const { return duration_; }
    int favor() const { return favor_; }
    int npcID() const { return npcID_; }
    int lv() const { return lv_; }
    int preQuestID() const { return preQuestID_; }

    // "" without a prerequisite, else "76_" + preQuestID.
    std::string preQuestKey() const;
    std::shared_ptr<Quest> preQuest() const;
    std::string npcKey() const;
    std::shared_ptr<Icon> icon() const override;
    std::shared_ptr<ALocalString> localString() const;
    // The title with its string references expanded; "" without a text.
    std::string localName() const;

    DataQtyList& gains() override { return gains_; }
    // The rewards as shown: the gains, then the favour the villager receives (present even at 0).
    // Built on first use and reused.
    const DataQtyList& showingGains();
    const QuestGoalList& questGoals() const { return questGoals_; }
    void addQuestGoal(std::shared_ptr<QuestGoal> goal) { questGoals_.push_back(std::move(goal)); }
    void sortQuestGoals();
    WordList& words() override { return words_; }

    nlohmann::json toJSON() const override;

private:
    int stringID_ = 0;
    int iconID_ = 0;
    int questGroupID_ = 0;
    int seq_ = 0;
    int duration_ = 0;
    int favor_ = 0;
    int npcID_ = 0;
    int lv_ = 0;
    int preQuestID_ = 0;
    DataQtyList gains_;
    bool showingGainsBuilt_ = false;
    DataQtyList showingGains_;
    QuestGoalList questGoals_;
    WordList words_;
};

}  // namespace orvo
