/*
 * Reads a quest goal on top of the base goal fields and resolves its quest, title and icon through
 * the registry. The icon depends on what kind of record the goal's target is, which is found out
 * by casting at run time.
 */
#include "data/meta/QuestGoal.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/block/Block.h"
#include "data/meta/ALocalString.h"
#include "data/meta/Icon.h"
#include "data/meta/MapPreset.h"
#include "data/meta/Quest.h"

namespace orvo {

std::shared_ptr<QuestGoal> QuestGoal::create(const nlohmann::json& row) {
    auto record = std::make_shared<QuestGoal>();
    record->readGoalRow(row);
    record->questID_ = RowValue::toInt(row, "questID");
    record->hint_ = RowValue::toText(row, "hint").value_or("");
    record->stringID_ = RowValue::toInt(row, "stringID");
    return record;
}

std::shared_ptr<Quest> QuestGoal::quest() const { return DataManager::current().getData<Quest>(questID_); }

std::shared_ptr<Icon> QuestGoal::icon() const {
    DataPtr target = data();
    // A preset has no icon interface of its own, so it is handled first through its block; without
    // this branch it would end at nullptr. A preset whose block is not found gives no icon.
    if (auto preset = std::dynamic_pointer_cast<MapPreset>(target)) {
        auto block = preset->block();
        return block ? block->icon() : nullptr;
    }
    // A null target makes both casts null and so falls through to the final return.
    if (auto withIcon = std::dynamic_pointer_cast<IHasIcon>(target)) {
        return withIcon->icon();
    }
    return nullptr;
}

std::shared_ptr<ALocalString> QuestGoal::localString() const {
    return DataManager::current().getData<ALocalString>(stringID_);
}

std::string QuestGoal::localName() const {
    auto text = localString();
    // A stringID with no record gives an empty title.
    return text ? text->getRealName() : "";
}

nlohmann::json QuestGoal::toJSON() const {
    nlohmann::json json = Goal::toJSON();
    json["questID"] = questID_;
    json["hint"] = hint_;
    json["stringID"] = stringID_;
    return json;
}

}  // namespace orvo
