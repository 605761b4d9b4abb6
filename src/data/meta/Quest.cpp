/*
 * Reads quests from rows, derives the keys that link them to other records, and prepares their
 * rewards and goals for use. Ids are stored as numbers and resolved through the DataManager on
 * each call. Goals, gains and words are not read by create, so they must be attached before
 * sortQuestGoals or showingGains can take them into account.
 */
#include "data/meta/Quest.h"

#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/RowValue.h"
#include "data/item/Param.h"
#include "data/meta/ALocalString.h"
#include "data/meta/Icon.h"
#include "data/meta/QuestGoal.h"

#include <algorithm>

namespace orvo {

std::shared_ptr<Quest> Quest::create(const nlohmann::json& row) {
    auto record = std::make_shared<Quest>();
    record->readBaseRow(row);
    record->stringID_ = RowValue::toInt(row, "stringID");
    record->iconID_ = RowValue::toInt(row, "iconID");
    record->questGroupID_ = RowValue::toInt(row, "questGroupID");
    record->seq_ = RowValue::toInt(row, "seq");
    record->duration_ = RowValue::toInt(row, "duration");
    record->favor_ = RowValue::toInt(row, "favor");
    record->npcID_ = RowValue::toInt(row, "npcID");
    record->lv_ = RowValue::toInt(row, "lv");
    record->preQuestID_ = RowValue::toInt(row, "preQuestID");
    return record;
}

std::string Quest::preQuestKey() const {
    // 0 means no prerequisite and must not become the key "76_0"; an id of 12 gives "76_12".
    if (preQuestID_ == 0) return "";
    return std::string(DEF_ID) + "_" + std::to_string(preQuestID_);
}

std::shared_ptr<Quest> Quest::preQuest() const {
    return DataManager::current().getDataByKeyAs<Quest>(preQuestKey());
}

// Unlike preQuestKey, this has no special case for 0: an npcID of 0 gives "8_0".
std::string Quest::npcKey() const { return "8_" + std::to_string(npcID_); }

std::shared_ptr<Icon> Quest::icon() const { return DataManager::current().getData<Icon>(iconID_); }

std::shared_ptr<ALocalString> Quest::localString() const {
    return DataManager::current().getData<ALocalString>(stringID_);
}

std::string Quest::localName() const {
    auto text = localString();
    return text ? text->getRealName() : "";
}

const DataQtyList& Quest::showingGains() {
    // The first call copies the gains as they are then, so it must come after they are complete;
    // gains added later do not appear in the shown list. The flag also keeps the favour entry from
    // being appended again on each call.
    if (!showingGainsBuilt_) {
        showingGains_ = gains_;
        showingGains_.push_back(DataQty::make(std::string(Param::DEF_KEY) + "_" + std::to_string(Param::FAVOR_ID), favor_));
        showingGainsBuilt_ = true;
    }
    return showingGains_;
}

void Quest::sortQuestGoals() {
    // Goals with equal seq keep the order in which they were added. addQuestGoal only appends, so
    // the sort has to follow the last addition, and the comparison needs every goal to be
    // non-null.
    std::stable_sort(questGoals_.begin(), questGoals_.end(),
                     [](const auto& a, const auto& b) { return a->seq() < b->seq(); });
}

nlohmann::json Quest::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["questGroupID"] = questGroupID_;
    json["seq"] = seq_;
    json["duration"] = duration_;
    json["favor"] = favor_;
    json["lv"] = lv_;
    json["npcID"] = npcID_;
    json["preQuestID"] = preQuestID_;
    json["iconID"] = iconID_;
    // Written back too, so that an edited quest keeps its title when it is sent to the server.
    json["stringID"] = stringID_;
    return json;
}

}  // namespace orvo
