/*
 * Turns a villager's row into a record and back, finds the friendship level for a favour value,
 * and resolves comma-separated co-op keys into buildings. The keys stay as text and are looked up
 * in the current DataManager at each call, so create itself does not need the buildings to be
 * registered yet.
 */
#include "data/block/Npc.h"

#include "conf/NpcLevel.h"
#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/block/Coop.h"

namespace orvo {

namespace {

// Empty text counts as missing: a row whose nick is "" also gets "no nick", and toJSON then writes
// that fallback out.
std::string textOr(const nlohmann::json& row, const char* field, const char* fallback) {
    std::optional<std::string> text = RowValue::toText(row, field);
    return text && !text->empty() ? *text : std::string(fallback);
}

}  // namespace

// Works on a copy because an assetName may be added; a row that is not an object is read as an
// empty one.
std::shared_ptr<Npc> Npc::create(const nlohmann::json& row) {
    // A row without an asset name draws nothing (""), unlike a row whose asset name is none ("a").
    nlohmann::json filled = row.is_object() ? row : nlohmann::json::object();
    if (!filled.contains("assetName")) filled["assetName"] = "";
    auto record = std::make_shared<Npc>();
    record->readBlockRowCarryingLv(filled, false);
    // "speed" is read for the editor's sake only: every villager walks at the same pace.
    (void)RowValue::toReal(filled, "speed");
    record->seq_ = RowValue::toInt(filled, "seq");
    record->age_ = RowValue::toInt(filled, "age");
    record->tall_ = RowValue::toInt(filled, "tall");
    record->mapPresetKey_ = textOr(filled, "mapPresetKey", "");
    record->nick_ = textOr(filled, "nick", "no nick");
    record->hobby_ = textOr(filled, "hobby", "no hobby");
    record->nickStringID_ = RowValue::toInt(filled, "nickStringID");
    record->hobbyStringID_ = RowValue::toInt(filled, "hobbyStringID");
    record->luckyDelay_ = RowValue::toInt(filled, "luckyDelay");
    record->coopKeys_1_ = textOr(filled, "coopKeys_1", "");
    record->coopKeys_2_ = textOr(filled, "coopKeys_2", "");
    record->playerID_ = textOr(filled, "playerID", "");
    record->stickBlockKey_ = textOr(filled, "stickBlockKey", "");
    return record;
}

// Needs the levels in ascending order of threshold. With thresholds 10, 20 and 30, favour 10 gives
// the level of 20, because the comparison is strict, and favour 30 or more falls through to the
// last level.
const NpcLevel* Npc::findLv(int favor) {
    const std::vector<NpcLevel>& levels = NpcLevel::npcLevels();
    if (levels.empty()) return nullptr;
    for (const NpcLevel& level : levels) {
        if (level.favor() > favor) return &level;
    }
    return &levels.back();
}

// The cast is needed because shared_from_this yields a pointer to const here. The villager must
// already be owned by a shared_ptr, as create makes it, or std::bad_weak_ptr is thrown.
std::shared_ptr<Block> Npc::block() const {
    return std::const_pointer_cast<Npc>(shared_from_this());
}

// Keeps the order and any duplicates of the keys. Pieces are not trimmed, so a space after a comma
// becomes part of the key.
std::vector<std::shared_ptr<Coop>> Npc::coopsOf(const std::string& keys) {
    std::vector<std::shared_ptr<Coop>> coops;
    if (keys.empty()) return coops;
    DataManager& registry = DataManager::current();
    std::size_t start = 0;
    // start may equal the size: "a,b," gives "a", "b" and a last empty piece, which is looked up
    // like the others.
    while (start <= keys.size()) {
        std::size_t comma = keys.find(',', start);
        std::size_t end = comma == std::string::npos ? keys.size() : comma;
        std::string key = keys.substr(start, end - start);
        if (auto coop = registry.getDataByKeyAs<Coop>(key)) coops.push_back(coop);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return coops;
}

std::string Npc::coopNamesOf(const std::string& keys) {
    std::string names;
    for (const auto& coop : coopsOf(keys)) {
        if (!names.empty()) names += ",";
        names += coop->name();
    }
    return names;
}

nlohmann::json Npc::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["seq"] = seq_;
    json["age"] = age_;
    json["tall"] = tall_;
    json["mapPresetKey"] = mapPresetKey_;
    json["nick"] = nick_;
    json["hobby"] = hobby_;
    json["luckyDelay"] = luckyDelay_;
    json["coopKeys_1"] = coopKeys_1_;
    json["coopKeys_2"] = coopKeys_2_;
    json["playerID"] = playerID_;
    json["stickBlockKey"] = stickBlockKey_;
    return json;
}

}  // namespace orvo
