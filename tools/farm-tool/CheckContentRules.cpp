/*
 * Checks content tables that are already loaded against what the game's code takes for granted,
 * and turns each broken rule into one line of text. The lists at the top hold the keys, row ids,
 * table ids and classes that code names directly; the check methods walk either those lists or all
 * rows of the manager's tables. They share the manager, the class registry, the text ids per
 * language and the list of problems, to which they only append. A lookup that fails in one check
 * is often skipped because another check reports it, so the lists must be kept in step with each
 * other.
 */
#include "CheckContentRules.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "RowName.h"
#include "data/DataRelation.h"
#include "data/IHasCosts.h"
#include "data/IHasGains.h"
#include "data/IHasLuckyGains.h"
#include "data/IHasShoppings.h"
#include "data/IHasUpgrades.h"
#include "data/IHasWords.h"
#include "data/RowValue.h"
#include "data/block/Animal.h"
#include "data/block/Block.h"
#include "data/block/Npc.h"
#include "data/block/FruitField.h"
#include "data/block/FruitTree.h"
#include "data/block/Obstacle.h"
#include "data/item/Fruit.h"
#include "data/item/Gacha.h"
#include "data/item/Param.h"
#include "data/item/Product.h"
#include "data/meta/ALocalString.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "data/meta/CoopAction.h"
#include "data/meta/Cost.h"
#include "data/meta/GachaGroup.h"
#include "data/meta/Gain.h"
#include "data/meta/GameGoal.h"
#include "data/meta/GameGoalGroup.h"
#include "data/meta/Icon.h"
#include "data/meta/Level.h"
#include "data/meta/Lucky.h"
#include "data/meta/LuckyGain.h"
#include "data/meta/MapPreset.h"
#include "data/meta/Quest.h"
#include "data/meta/QuestGoal.h"
#include "data/meta/Recipe.h"
#include "data/meta/Setting.h"
#include "data/meta/SettingKV.h"
#include "data/meta/Shopping.h"
#include "data/meta/Upgrade.h"
#include "data/meta/Word.h"
#include "data/tutorial/Tutorial.h"

namespace farmtool {

namespace {

using orvo::Data;
using orvo::DataPtr;

// Both members are plain C strings that the list below fills by position and the loop in
// checkWellKnownKeys() unpacks by position. Swapping them would still compile, and keys would then
// be looked up as class paths.
struct KeyOfClass {
    const char* key;
    const char* path;
};

// Rows that code names by key: each must exist and be of that class.
const std::vector<KeyOfClass>& wellKnownKeys() {
    // The number before the underscore is the table id and the one after it the row id, so "18_2"
    // is row 2 of table 18. The table numbers used here are also pinned in fixedTableIds(); a key
    // from a further table needs an entry there too, or a moved table would show up here merely as
    // missing or misfitting rows.
    static const std::vector<KeyOfClass> keys = {
        {"18_1", "data.item.Param"},        {"18_2", "data.item.Param"},         {"18_3", "data.item.Param"},
        {"18_13", "data.item.Param"},       {"17_20", "data.item.Coupon"},       {"19_7", "data.item.Product"},
        {"19_11", "data.item.Product"},     {"19_14", "data.item.Product"},      {"19_78", "data.item.Product"},
        {"70_1", "data.item.Fruit"},        {"70_24", "data.item.Fruit"},        {"70_32", "data.item.Fruit"},
        {"11_1", "data.block.Field"},       {"67_18", "data.block.FruitTree"},   {"68_2", "data.block.Animal"},
        {"68_1", "data.block.Animal"},      {"13_1", "data.block.House"},        {"13_13", "data.block.House"},
        {"13_22", "data.block.House"},      {"13_26", "data.block.House"},       {"13_27", "data.block.House"},
        {"13_34", "data.block.House"},      {"6_4", "data.block.Factory"},       {"6_5", "data.block.Factory"},
        {"6_30", "data.block.Factory"},     {"15_12", "data.block.Pet"},         {"29_2", "data.block.PetHouse"},
        {"30_1", "data.block.Station"},     {"30_2", "data.block.Station"},      {"85_2", "data.block.Coop"},
        {"91_1", "data.block.Chest"},       {"91_2", "data.block.Chest"},        {"91_3", "data.block.Chest"},
        {"91_4", "data.block.Chest"},       {"34_1", "data.block.ShopGuest"},    {"34_3", "data.block.ShopGuest"},
        {"8_1", "data.block.Npc"},          {"8_2", "data.block.Npc"},           {"8_3", "data.block.Npc"},
        {"8_4", "data.block.Npc"},          {"8_5", "data.block.Npc"},           {"8_6", "data.block.Npc"},
        {"8_7", "data.block.Npc"},          {"8_8", "data.block.Npc"},           {"8_10", "data.block.Npc"},
        {"8_11", "data.block.Npc"},         {"8_12", "data.block.Npc"},          {"8_14", "data.block.Npc"},
        {"8_15", "data.block.Npc"},         {"8_19", "data.block.Npc"},          {"8_20", "data.block.Npc"},
        {"21_1", "data.meta.Level"},        {"21_10", "data.meta.Level"},        {"16_764", "data.meta.MapPreset"},
        {"16_679", "data.meta.MapPreset"},  {"16_767", "data.meta.MapPreset"},   {"16_765", "data.meta.MapPreset"},
        {"16_693", "data.meta.MapPreset"},  {"16_725", "data.meta.MapPreset"},   {"16_691", "data.meta.MapPreset"},
        {"16_771", "data.meta.MapPreset"},  {"16_1083", "data.meta.MapPreset"},
    };
    return keys;
}

// These rows carry no table number, so they are found through the class. The text in `use` ends up
// in the finding, where it tells the reader what the game would lack without the row.
struct RowOfClass {
    const char* path;
    int id;
    const char* use;
};

// Rows that code finds by class and id in tables whose id the descriptor file chooses.
const std::vector<RowOfClass>& rowsByClass() {
    static const std::vector<RowOfClass> rows = {
        {"data.block.FruitField", 1, "the crop sown on the starting fields"},
        {"data.block.Fence", 7, "the default fences of every farm"},
        {"data.meta.Icon", 83, "the field sickle tool"},
        {"data.meta.Icon", 292, "the coupon picture of the speed-up buttons"},
        {"data.meta.Icon", 534, "the tree sickle and the animal collecting tool"},
    };
    return rows;
}

// Two strengths of rule share this struct. {"16_764", "13_1", House} accepts block 13_1 alone,
// while {"16_771", nullptr, Coop} accepts whichever block the preset names as long as it is a
// Coop.
struct PresetBlock {
    const char* preset;
    const char* blockKey;  // nullptr: only the block's class is fixed
    const char* blockPath;
};

// Presets that code treats as "the preset of" one block.
const std::vector<PresetBlock>& presetBlocks() {
    // The presets listed here are in wellKnownKeys() as well. checkPresetBlocks() passes over a
    // preset that does not exist and relies on that list to report it, so a preset added here
    // alone could be absent without a finding.
    static const std::vector<PresetBlock> presets = {
        {"16_764", "13_1", "data.block.House"},       {"16_679", "13_13", "data.block.House"},
        {"16_691", "13_26", "data.block.House"},      {"16_767", nullptr, "data.block.Garage"},
        {"16_765", nullptr, "data.block.Garage"},     {"16_693", nullptr, "data.block.Garage"},
        {"16_725", nullptr, "data.block.Station"},    {"16_771", nullptr, "data.block.Coop"},
        {"16_1083", nullptr, "data.LockedArea"},
    };
    return presets;
}

// Villagers whose lucky wheel tutorial steps open; the wheel reads their Lucky row unchecked.
const std::vector<int>& wheelVillagers() {
    // Row ids of table 8, so 14 stands for "8_14". The run has gaps (9, 11, 13 and 16 to 18 are
    // not in it). The ids here also appear in wellKnownKeys(), which reports a villager that is
    // absent altogether.
    static const std::vector<int> ids = {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 15, 19, 20};
    return ids;
}

// Classes whose unopened presets the game opens, sending the preset's trigger on first opening.
const std::vector<const char*>& openablePresetClasses() {
    // The paths must be spelt as in the class registry: "data.LockedArea" has no "block" part.
    // isClass() answers false for a path the registry does not know, so a misspelt one gives no
    // error here but makes tutorials that wait for such presets look as if they could never fire.
    static const std::vector<const char*> paths = {"data.block.House", "data.block.Garage", "data.block.Station",
                                                   "data.block.Factory", "data.block.Coop", "data.LockedArea"};
    return paths;
}

struct TableOfClass {
    int id;
    const char* path;
};

// Tables whose rows code names by fixed keys ("18_2", "13_1", "16_679"), so their ids are fixed.
const std::vector<TableOfClass>& fixedTableIds() {
    // checkFixedTableIds() takes an entry in both directions: the class must sit under this id,
    // and this id must lead back to the same table.
    static const std::vector<TableOfClass> tables = {
        {6, "data.block.Factory"},    {8, "data.block.Npc"},        {11, "data.block.Field"},
        {13, "data.block.House"},     {15, "data.block.Pet"},       {16, "data.meta.MapPreset"},
        {17, "data.item.Coupon"},     {18, "data.item.Param"},      {19, "data.item.Product"},
        {21, "data.meta.Level"},      {29, "data.block.PetHouse"},  {30, "data.block.Station"},
        {34, "data.block.ShopGuest"}, {67, "data.block.FruitTree"}, {68, "data.block.Animal"},
        {70, "data.item.Fruit"},      {76, "data.meta.Quest"},      {85, "data.block.Coop"},
        {91, "data.block.Chest"},
    };
    return tables;
}

// strings_ is indexed with these names, so they must match the ones under which the caller filed
// the text ids. Their order is the order in which missing languages are listed in a finding.
const char* const kLanguages[] = {"ko", "en", "ja"};

// The quotation marks keep an empty key visible in a finding, as "" rather than as a gap in the
// sentence.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The class of the record itself, read through a reference so that typeid evaluates no call.
std::type_index classOf(const Data& record) { return typeid(record); }

// The class must match exactly: a gain whose target is of a class derived from T does not count,
// unlike with a dynamic cast. An owner without gains gives false.
template <class T>
bool hasGainOf(orvo::IHasGains& owner) {
    for (const auto& gain : owner.gains()) {
        // The target is null when the gain names a row that does not exist. Such a gain is passed
        // over here because checkRelations() reports it.
        DataPtr target = gain->data();
        if (target && classOf(*target) == std::type_index(typeid(T))) return true;
    }
    return false;
}

}  // namespace

// The manager and the registry are kept by reference and must outlive this object; the text ids
// are moved in and owned by it.
CheckContentRules::CheckContentRules(orvo::DataManager& manager, const orvo::DataClassRegistry& registry,
                                     StringIds strings)
    : manager_(manager), registry_(registry), strings_(std::move(strings)) {}

// May be called repeatedly, since it starts from an empty list and returns a copy. No check reads
// what an earlier one found, so the order below decides just the order of the lines: broken table
// descriptors come first, as they tend to explain many of the later findings.
std::vector<std::string> CheckContentRules::check() {
    problems_.clear();
    checkUnknownClasses();
    checkFixedTableIds();
    checkWellKnownKeys();
    checkRowsByClass();
    checkPresetBlocks();
    checkRelations();
    checkOwnedRows();
    checkStrings();
    checkStringTables();
    checkLevels();
    checkTutorialTriggers();
    checkRelationMinimums();
    checkVillagerWheels();
    checkVillagerTexts();
    checkSettings();
    checkIconIDs();
    return problems_;
}

// True only for a record of exactly this class, not of a derived one. A null record and a path
// unknown to the registry both give false, so callers can pass the result of a failed lookup
// straight in.
bool CheckContentRules::isClass(const DataPtr& record, const std::string& path) const {
    const orvo::RecordClass* cls = registry_.findByPath(path);
    return record && cls && classOf(*record) == cls->type;
}

void CheckContentRules::checkUnknownClasses() {
    for (const auto& def : manager_.dataDefs()) {
        // A descriptor whose class name is unknown has no class to be looked up by, so one
        // misspelt name can also bring "no table of class" lines from the checks that search by
        // class.
        if (!def->cls()) {
            report("dataDefs.json row " + std::to_string(def->id()) + ": unknown class " + quoted(def->className()) +
                   " (table " + def->tableName() + " is not loaded)");
        }
    }
}

void CheckContentRules::checkWellKnownKeys() {
    for (const auto& [key, path] : wellKnownKeys()) {
        DataPtr record = manager_.getDataByKey(key);
        // Absent and misfitting rows get different lines. If table 18 held another class, "18_2"
        // might well be found, and it is the class test below that would notice.
        if (!record) {
            report(RowName::ofKey(manager_, key) + ": missing well-known key " + key + " (" + path + ")");
        } else if (!isClass(record, path)) {
            report(RowName::ofKey(manager_, key) + ": well-known key " + key + " is not a " + path);
        }
    }
}

void CheckContentRules::checkRowsByClass() {
    for (const auto& [path, id, use] : rowsByClass()) {
        const orvo::RecordClass* cls = registry_.findByPath(path);
        // Three outcomes follow: no such class or no table for it, a table without the row, or
        // nothing to report. The first case must be handled before the others because the later
        // branches read both cls and def.
        auto def = cls ? manager_.getDataDefByClass(cls->type) : nullptr;
        if (!def) {
            report(std::string("dataDefs.json: no table of class ") + path + " (row " + std::to_string(id) +
                   " is " + use + ")");
        } else if (!manager_.getData(cls->type, id)) {
            report(def->tableName() + " row " + std::to_string(id) + ": missing (" + path + ", " + use + ")");
        }
    }
}

void CheckContentRules::checkPresetBlocks() {
    for (const auto& [presetKey, blockKey, blockPath] : presetBlocks()) {
        auto preset = manager_.getDataByKeyAs<orvo::MapPreset>(presetKey);
        if (!preset) continue;  // reported with the well-known keys
        // A wrong key ends the matter with one line. With the right key the class is still tested,
        // so 16_764 naming "13_1" is reported when 13_1 is not a House. An entry without a fixed
        // key goes straight to the class test.
        if (blockKey && preset->blockKey() != blockKey) {
            report(RowName::ofKey(manager_, presetKey) + ": blockKey is " + quoted(preset->blockKey()) + ", must be " +
                   quoted(blockKey));
        } else if (!isClass(manager_.getDataByKey(preset->blockKey()), blockPath)) {
            report(RowName::ofKey(manager_, presetKey) + ": blockKey " + quoted(preset->blockKey()) + " is not a " +
                   blockPath);
        }
    }
    // From here on the rule covers all presets, not just the listed ones. A listed preset whose
    // block does not exist can therefore get two lines, one above for the class and one below for
    // the missing block.
    auto def = manager_.getDataDefByClass<orvo::MapPreset>();
    if (!def) return;
    for (const auto& record : def->all()) {
        auto preset = std::dynamic_pointer_cast<orvo::MapPreset>(record);
        if (preset && !preset->block()) {
            report(RowName::of(*def, *preset) + ": blockKey " + quoted(preset->blockKey()) + " names no block");
        }
        // NaN needs its own test, as comparing it with 0 is false and an unset scale would slip
        // through. Negative values pass, since only zero and unset are refused.
        if (preset && (std::isnan(preset->scaleX()) || preset->scaleX() == 0 || preset->dirX() == 0)) {
            report(RowName::of(*def, *preset) + ": scaleX and dirX must be set (the body is drawn at their scale)");
        }
    }
}

// Tests both ends of the rows that tie an owner to a target. The findings for owner, target and
// probability are independent, so one bad row can give up to three lines.
void CheckContentRules::checkRelations() {
    for (const auto& def : manager_.dataDefs()) {
        for (const auto& record : def->all()) {
            auto relation = std::dynamic_pointer_cast<orvo::DataRelation>(record);
            if (!relation) continue;
            DataPtr owner = manager_.getDataByKey(relation->ownerKey());
            // The kind of row must match what its owner can hold: a Cost whose owner has gains but
            // no costs does not fit, although the owner exists. A new kind of DataRelation needs
            // its own pair here, or its rows would be reported as not fitting whatever their
            // owner.
            bool ownerFits = owner && ((std::dynamic_pointer_cast<orvo::Cost>(record) &&
                                        std::dynamic_pointer_cast<orvo::IHasCosts>(owner)) ||
                                       (std::dynamic_pointer_cast<orvo::Gain>(record) &&
                                        std::dynamic_pointer_cast<orvo::IHasGains>(owner)) ||
                                       (std::dynamic_pointer_cast<orvo::LuckyGain>(record) &&
                                        std::dynamic_pointer_cast<orvo::IHasLuckyGains>(owner)) ||
                                       (std::dynamic_pointer_cast<orvo::Shopping>(record) &&
                                        std::dynamic_pointer_cast<orvo::IHasShoppings>(owner)));
            // The missing owner is tested first, because ownerFits is false for it too and would
            // otherwise give a misleading "cannot hold" line.
            if (!owner) {
                report(RowName::of(*def, *record) + ": owner " + relation->ownerKey() + " does not exist");
            } else if (!ownerFits) {
                report(RowName::of(*def, *record) + ": owner " + relation->ownerKey() + " cannot hold " +
                       def->tableName());
            }
            if (!relation->data()) {
                report(RowName::of(*def, *record) + ": target " + relation->dataKey() + " does not exist");
            }
            auto luckyGain = std::dynamic_pointer_cast<orvo::LuckyGain>(record);
            // NaN stands for a column that was not set. A probability written as 0 is accepted.
            if (luckyGain && std::isnan(luckyGain->prob())) {
                report(RowName::of(*def, *record) + ": no prob (a missing prob never wins)");
            }
        }
    }
}

void CheckContentRules::checkOwnedRows() {
    for (const auto& def : manager_.dataDefs()) {
        for (const auto& record : def->all()) {
            // Holds at most one finding per row. The branches name the first broken link, so a
            // recipe with neither factory nor product is reported for its factory, and the product
            // comes up once that is mended. The casts also match derived classes, so a class
            // derived from one tested earlier would have to be placed before it.
            std::string missing;
            if (auto word = std::dynamic_pointer_cast<orvo::Word>(record)) {
                // The cast gives null both for an absent owner and for one that cannot hold words,
                // so both cases read "does not exist". A speaker id of 0 means that no speaker is
                // named and passes.
                if (!std::dynamic_pointer_cast<orvo::IHasWords>(word->belongTo())) missing = "owner " + word->belongToKey();
                else if (word->npcID() != 0 && !word->npc()) missing = "speaker 8_" + std::to_string(word->npcID());
            } else if (auto upgrade = std::dynamic_pointer_cast<orvo::Upgrade>(record)) {
                if (!std::dynamic_pointer_cast<orvo::IHasUpgrades>(upgrade->belongTo()))
                    missing = "owner " + upgrade->belongToKey();
            } else if (auto recipe = std::dynamic_pointer_cast<orvo::Recipe>(record)) {
                if (!recipe->factory()) missing = "factory " + std::to_string(recipe->factoryID());
                else if (!recipe->item()) missing = "product " + recipe->dataKey();
            } else if (auto questGoal = std::dynamic_pointer_cast<orvo::QuestGoal>(record)) {
                if (!questGoal->quest()) missing = "quest " + std::to_string(questGoal->questID());
            } else if (auto gameGoal = std::dynamic_pointer_cast<orvo::GameGoal>(record)) {
                // The group's key is put together from the id its table has at present. Were that
                // table 50, group 3 would be sought as "50_3"; no table number is written into the
                // code.
                int groups = manager_.getDataDefID<orvo::GameGoalGroup>();
                if (!manager_.getDataByKeyAs<orvo::GameGoalGroup>(Data::makeKey(groups, gameGoal->gameGoalGroupID())))
                    missing = "game goal group " + std::to_string(gameGoal->gameGoalGroupID());
            } else if (auto kv = std::dynamic_pointer_cast<orvo::SettingKV>(record)) {
                if (!manager_.getData<orvo::Setting>(kv->settingID())) missing = "setting " + std::to_string(kv->settingID());
            } else if (auto gacha = std::dynamic_pointer_cast<orvo::Gacha>(record)) {
                if (!manager_.getData<orvo::GachaGroup>(gacha->gachaGroupID()))
                    missing = "gacha group " + std::to_string(gacha->gachaGroupID());
            } else if (auto action = std::dynamic_pointer_cast<orvo::CoopAction>(record)) {
                if (!action->coop()) missing = "co-op " + std::to_string(action->coopID());
            } else if (auto option = std::dynamic_pointer_cast<orvo::BlockSaleOption>(record)) {
                if (!option->blockSale()) missing = "block sale " + std::to_string(option->blockSaleID());
            } else if (auto sale = std::dynamic_pointer_cast<orvo::BlockSale>(record)) {
                // cID is the table and mID the row of the block on sale. The lookup asks only that
                // the row exists and does not test that it is a block.
                if (!manager_.getDataByKey(Data::makeKey(sale->cID(), sale->mID())))
                    missing = "block " + Data::makeKey(sale->cID(), sale->mID());
            } else if (auto quest = std::dynamic_pointer_cast<orvo::Quest>(record)) {
                // A previous quest id of 0 marks a quest with no predecessor, so it is no broken
                // link. A nonzero id has to lead to a quest.
                if (!manager_.getDataByKey(quest->npcKey())) missing = "villager " + quest->npcKey();
                else if (quest->preQuestID() != 0 && !quest->preQuest()) missing = "previous quest " + quest->preQuestKey();
            }
            if (!missing.empty()) report(RowName::of(*def, *record) + ": " + missing + " does not exist");
        }
    }
}

void CheckContentRules::checkStrings() {
    for (const auto& def : manager_.dataDefs()) {
        for (const auto& record : def->all()) {
            // Going through the row's JSON lets one loop serve all classes, whether or not they
            // have such a column. Only "stringID" is looked at; checkVillagerTexts() covers the
            // villagers' nickname and hobby strings.
            nlohmann::json row = record->toJSON();
            if (!row.contains("stringID")) continue;
            int stringID = orvo::RowValue::toInt(row, "stringID");
            // 0 means that the row names no text and is accepted for rows in general. For a
            // villager's name checkVillagerTexts() is stricter and reports it.
            if (stringID == 0) continue;
            std::string missingIn;
            for (const char* lang : kLanguages) {
                // Gathers the languages into one line per row: a text present only in "ko" is
                // reported as missing in "en, ja".
                if (!strings_[lang].count(stringID)) missingIn += std::string(missingIn.empty() ? "" : ", ") + lang;
            }
            if (!missingIn.empty()) {
                report(RowName::of(*def, *record) + ": string " + std::to_string(stringID) + " has no text in " +
                       missingIn);
            }
        }
    }
}

void CheckContentRules::checkStringTables() {
    // Every language file holds the same ids, so a text present in one language is a fault in
    // the files that lack it even when no row names it yet.
    std::set<int> all;
    // The union has to be complete before the comparison starts. With id 7 in ko and en only, the
    // second loop gives one line, for ja; comparing against a single language would miss ids that
    // this language itself lacks.
    for (const char* lang : kLanguages) all.insert(strings_[lang].begin(), strings_[lang].end());
    for (const char* lang : kLanguages) {
        for (int id : all) {
            if (!strings_[lang].count(id)) {
                report(std::string("aLocalStrings_") + lang + " row " + std::to_string(id) +
                       ": no text, while another language has one");
            }
        }
    }
}

void CheckContentRules::checkLevels() {
    auto def = manager_.getDataDefByClass<orvo::Level>();
    if (!def) {
        report("dataDefs.json: no table of class data.meta.Level");
        return;
    }
    // Sorted by level number, not by row id, which is what lets the walk below find gaps by
    // comparing neighbours.
    std::map<int, std::shared_ptr<orvo::Level>> byLv;
    for (const auto& level : manager_.getAllDataAs<orvo::Level>()) {
        if (level->xpGap() <= 0)
            report(RowName::of(*def, *level) + ": xpGap " + std::to_string(level->xpGap()) + " must be > 0");
        // emplace() keeps the first row of a level and refuses the second. The duplicate is
        // reported here and stays out of the map, so it does not disturb the search for gaps.
        if (!byLv.emplace(level->lv(), level).second) {
            report(RowName::of(*def, *level) + ": lv " + std::to_string(level->lv()) + " is given twice");
        }
    }
    // With levels 1, 2, 4, 5 the walk expects 3, meets 4 and reports "lv 4 follows lv 2". It then
    // goes on from the level it found, so one gap gives one line instead of one for each level
    // after it. A table that begins with 2 is reported as following lv 0.
    int expected = 1;
    for (const auto& [lv, level] : byLv) {
        if (lv != expected) {
            report(RowName::of(*def, *level) + ": lv " + std::to_string(lv) + " follows lv " +
                   std::to_string(expected - 1) + " (levels must run 1, 2, 3, ... without gaps)");
        }
        expected = lv + 1;
    }
    // Here 1 is the row id, not the level. A new player's tutorial chain starts on the key "21_1",
    // so that row has to be level 1. Its absence is reported with the well-known keys.
    auto first = manager_.getData<orvo::Level>(1);
    if (first && first->lv() != 1)
        report(RowName::of(*def, *first) + ": row 1 must have lv 1, has " + std::to_string(first->lv()));
}

// Works in three stages: collect the keys that events can send, spread from them along rows
// triggered by other rows, then settle which row wins each trigger. A row gets at most one
// finding, from the last loop.
void CheckContentRules::checkTutorialTriggers() {
    auto def = manager_.getDataDefByClass<orvo::Tutorial>();
    if (!def) {
        report("dataDefs.json: no table of class data.meta.Tutorial");
        return;
    }
    // Keys that game events look up: the new player's level, level-ups, finished quests, the
    // first opening of an openable preset, and constructions opened after building.
    std::set<std::string> eventKeys;
    for (const auto& level : manager_.getAllDataAs<orvo::Level>()) eventKeys.insert(level->key());
    for (const auto& quest : manager_.getAllDataAs<orvo::Quest>()) eventKeys.insert(quest->key());
    for (const auto& preset : manager_.getAllDataAs<orvo::MapPreset>()) {
        // These two presets send no event in this model even if their block is of an openable
        // class, so a tutorial waiting for either key counts as unable to fire.
        if (preset->key() == orvo::MapPreset::HOUSE_KEY || preset->key() == orvo::MapPreset::SILO_KEY) continue;
        DataPtr block = preset->block();
        for (const char* path : openablePresetClasses()) {
            if (isClass(block, path)) eventKeys.insert(preset->key());
        }
    }
    for (const auto& sale : manager_.getAllDataAs<orvo::BlockSale>()) {
        // The trigger is the key of the block, not of the sale. A sale with no building time adds
        // no event, so a tutorial that waits for such a block needs another source for its key.
        if (sale->duration() > 0) eventKeys.insert(Data::makeKey(sale->cID(), sale->mID()));
    }

    auto tutorials = manager_.getAllDataAs<orvo::Tutorial>();
    // A row that follows another row fires only if that row itself can run: spread reachability
    // along the chain until nothing changes.
    std::set<std::string> reachable;
    // Repeating the pass makes the result independent of row order. Take rows stored as C, B, A,
    // where C follows B, B follows A and A waits for "21_1": the passes add A, then B, then C, and
    // a fourth adds nothing and ends the loop. Two rows that wait for each other are never added.
    bool grew = true;
    while (grew) {
        grew = false;
        for (const auto& row : tutorials) {
            const std::string trigger = row->triggerKey();
            // A row that names itself as its trigger could never be started by its own finish, so
            // it is left out and reported as unreachable below.
            if (reachable.count(row->key()) || trigger == row->key()) continue;
            if (eventKeys.count(trigger) || reachable.count(trigger)) {
                reachable.insert(row->key());
                grew = true;
            }
        }
    }
    // Of two rows with one trigger the index keeps the later seq text, so the other never runs.
    std::map<std::string, std::shared_ptr<orvo::Tutorial>> winners;
    for (const auto& row : tutorials) {
        auto& winner = winners[row->triggerKey()];
        // On equal seq the row later in the list wins, because of the <=. The loop fills an entry
        // for each trigger in use, so the lookup in the next loop always finds a winner.
        if (!winner || winner->seq() <= row->seq()) winner = row;
    }
    bool hasFirstStart = false;
    for (const auto& row : tutorials) {
        const std::string trigger = row->triggerKey();
        hasFirstStart = hasFirstStart || trigger == orvo::Level::FIRST_LEVEL_KEY;
        const auto& winner = winners[trigger];
        // Being beaten by another row is tested first. Of two rows without a trigger, the loser is
        // therefore reported as beaten and the winner as having no trigger.
        if (winner != row) {
            report(RowName::of(*def, *row) + ": trigger " + quoted(trigger) + " can never fire it: row " +
                   std::to_string(winner->id()) + " has the same trigger and a later seq");
        } else if (trigger.empty()) {
            report(RowName::of(*def, *row) + ": no trigger (ocID and omID 0 start on an empty saved key)");
        } else if (!reachable.count(row->key())) {
            report(RowName::of(*def, *row) + ": trigger " + quoted(trigger) + " can never fire");
        }
    }
    if (!hasFirstStart) report(def->tableName() + ": no row with the trigger \"21_1\" that starts a new player's chain");
}

void CheckContentRules::checkRelationMinimums() {
    // Applies one test to all rows of a class and reports those that fail. A table without rows
    // brings no finding, as the rule is about the rows that exist and not about their number.
    auto requireOf = [this](const auto& records, auto&& test, const std::string& need) {
        for (const auto& record : records) {
            if (!test(*record)) report(RowName::ofKey(manager_, record->key()) + ": needs " + need);
        }
    };
    // Both gains are needed: a crop that yields a fruit but no Param fails just as one without
    // gains does. The classes are compared exactly, through hasGainOf().
    requireOf(manager_.getAllDataAs<orvo::FruitField>(),
              [](orvo::FruitField& crop) { return hasGainOf<orvo::Fruit>(crop) && hasGainOf<orvo::Param>(crop); },
              "a Gain to a Fruit and a Gain to a Param");
    requireOf(manager_.getAllDataAs<orvo::FruitTree>(),
              [](orvo::FruitTree& tree) { return hasGainOf<orvo::Fruit>(tree) && hasGainOf<orvo::Param>(tree); },
              "a Gain to a Fruit and a Gain to a Param");
    requireOf(manager_.getAllDataAs<orvo::Animal>(),
              [](orvo::Animal& animal) { return hasGainOf<orvo::Product>(animal); }, "a Gain to a Product");
    requireOf(manager_.getAllDataAs<orvo::Obstacle>(),
              [](orvo::Obstacle& obstacle) { return !obstacle.costs().empty(); }, "a Cost (its tool)");
    requireOf(manager_.getAllDataAs<orvo::GameGoalGroup>(),
              [](orvo::GameGoalGroup& group) { return !group.gameGoals().empty(); }, "a GameGoal");

    // Gives -1 when the key leads to nothing that can hold wishes and otherwise the number of
    // wishes open at level 1, where lv 0 counts too. The caller reports 0 alone, so an absent
    // station is left to the well-known keys and not reported twice.
    auto shoppingsAtLevelOne = [this](const std::string& key) {
        auto owner = std::dynamic_pointer_cast<orvo::IHasShoppings>(manager_.getDataByKey(key));
        if (!owner) return -1;
        return static_cast<int>(std::count_if(owner->shoppings().begin(), owner->shoppings().end(),
                                              [](const auto& wish) { return wish->lv() <= 1; }));
    };
    for (const char* station : {"30_1", "30_2"}) {
        if (shoppingsAtLevelOne(station) == 0)
            report(RowName::ofKey(manager_, station) + ": needs a Shopping wish with lv 1");
    }
    // A silo that does not exist gives null and is passed over here, as "13_13" is among the
    // well-known keys. The same holds for the pet house "29_2" below.
    auto silo = std::dynamic_pointer_cast<orvo::IHasUpgrades>(manager_.getDataByKey("13_13"));
    if (silo && silo->upgrades().empty())
        report(RowName::ofKey(manager_, "13_13") + ": needs an Upgrade (the silo's capacity steps)");
    auto petHouse = std::dynamic_pointer_cast<orvo::IHasLuckyGains>(manager_.getDataByKey("29_2"));
    // none_of() is true for an empty list, so a pet house without lucky gains is reported as well.
    // One gain that leads to a Pet is enough.
    if (petHouse && std::none_of(petHouse->luckyGains().begin(), petHouse->luckyGains().end(), [this](const auto& gain) {
            return isClass(gain->data(), "data.block.Pet");
        })) {
        report(RowName::ofKey(manager_, "29_2") + ": needs a LuckyGain whose target is a Pet");
    }
}

void CheckContentRules::checkVillagerWheels() {
    for (int id : wheelVillagers()) {
        std::string key = "8_" + std::to_string(id);
        // Only villagers that exist are tested, so an absent one gets a single line from the
        // well-known keys and no second one about its wheel.
        if (manager_.getDataByKey(key) && !orvo::Lucky::getLuckyByOwner(key)) {
            report(RowName::ofKey(manager_, key) + ": needs a Lucky row (ocID 8, omID " + std::to_string(id) +
                   ") for its wheel");
        }
    }
}

void CheckContentRules::checkVillagerTexts() {
    // The villager list shows the row's own Korean texts; the string tables carry them in every
    // language, the Korean ones the same as the row's.
    auto def = manager_.getDataDefByClass<orvo::Npc>();
    for (const auto& villager : manager_.getAllDataAs<orvo::Npc>()) {
        const std::string where = RowName::of(*def, *villager);
        // Pairs each string id with the Korean text in the villager's own row, so that the three
        // texts go through the same tests.
        const std::pair<const char*, std::pair<int, std::string>> texts[] = {
            {"name", {villager->stringID(), villager->name()}},
            {"nickname", {villager->nickStringID(), villager->nick()}},
            {"hobby", {villager->hobbyStringID(), villager->hobby()}},
        };
        for (const auto& [what, text] : texts) {
            const auto& [id, korean] = text;
            // Without an id there is nothing to look up, so the remaining tests are skipped and
            // the text gets one line instead of one per language.
            if (id == 0) {
                report(where + ": its " + what + " has no string in the string tables");
                continue;
            }
            for (const char* lang : kLanguages)
                if (!strings_[lang].count(id))
                    report(where + ": its " + what + " (string " + std::to_string(id) + ") has no text in " + lang);
            // The comparison makes sense only while the manager holds the Korean string table;
            // with another language loaded, the texts would differ although nothing is wrong. An
            // id without a stored row is passed over here, as absent texts are the business of the
            // loop above.
            const auto stored = manager_.getData<orvo::ALocalString>(id);
            if (stored && stored->name() != korean)
                report(where + ": its " + what + " " + quoted(korean) + " differs from string " + std::to_string(id) +
                       " " + quoted(stored->name()));
        }
    }
}

void CheckContentRules::checkSettings() {
    // `least` is the smallest value accepted: stationDelay may be 0, whereas stationDuration must
    // be at least 1. For defaultFontColor the number is not used, because that key is tested for
    // presence alone.
    struct SettingRule {
        const char* group;
        const char* key;
        int least;
    };
    static const SettingRule rules[] = {
        {"GameConfig", "maxFactorySlotNum", 1}, {"GameConfig", "defaultFactorySlotNum", 1},
        {"GameConfig", "minPerDia", 1},         {"GameConfig", "stationDuration", 1},
        {"GameConfig", "stationDelay", 0},      {"UIConfig", "smallKorSize", 1},
        {"UIConfig", "midKorSize", 1},          {"UIConfig", "largeKorSize", 1},
        {"UIConfig", "smallNumberSize", 1},     {"UIConfig", "defaultFontColor", 0},
    };
    for (const auto& rule : rules) {
        nlohmann::json group = orvo::Setting::getGroup(rule.group);
        const std::string where = std::string("settings group ") + quoted(rule.group);
        // contains() is false on anything that is not a JSON object, so a group that comes back as
        // null yields a line for each key listed for it.
        if (!group.contains(rule.key)) {
            report(where + ": missing key " + quoted(rule.key));
        } else if (std::string(rule.key) != "defaultFontColor" && orvo::RowValue::toInt(group, rule.key) < rule.least) {
            report(where + ": " + rule.key + " must be at least " + std::to_string(rule.least));
        }
    }
    nlohmann::json config = orvo::Setting::getGroup("GameConfig");
    // Compares the two settings with each other, which the single limits above cannot do: 3 and 4
    // both pass there, but a maximum of 3 with a default of 4 is reported here. Equal values are
    // accepted.
    if (orvo::RowValue::toInt(config, "maxFactorySlotNum") < orvo::RowValue::toInt(config, "defaultFactorySlotNum")) {
        report("settings group \"GameConfig\": maxFactorySlotNum must be at least defaultFactorySlotNum");
    }
    if (orvo::Setting::getGroup("NpcLevel").empty()) report("settings group \"NpcLevel\": needs at least one level");
}

void CheckContentRules::checkIconIDs() {
    for (const auto& def : manager_.dataDefs()) {
        for (const auto& record : def->all()) {
            nlohmann::json row = record->toJSON();
            // Rows of the Icon table are left out, so an "iconID" column of their own is not taken
            // as a reference to another icon.
            if (!row.contains("iconID") || std::dynamic_pointer_cast<orvo::Icon>(record)) continue;
            int iconID = orvo::RowValue::toInt(row, "iconID");
            // 0 means that the row has no icon. Other values are row ids in the Icon table,
            // whatever id that table has.
            if (iconID != 0 && !manager_.getData<orvo::Icon>(iconID)) {
                report(RowName::of(*def, *record) + ": icon " + std::to_string(iconID) + " does not exist");
            }
        }
    }
}

void CheckContentRules::checkFixedTableIds() {
    for (const auto& [id, path] : fixedTableIds()) {
        const orvo::RecordClass* cls = registry_.findByPath(path);
        auto byClass = cls ? manager_.getDataDefByClass(cls->type) : nullptr;
        auto byId = manager_.getDataDefByID(id);
        // If Param sat in table 20, the finding would name descriptor row 20 and ask for 18. The
        // missing table comes next, and the last branch is reached only when the class has the
        // right id but the lookup by that id leads to a different table, which means that two
        // descriptors claim it.
        if (byClass && byClass->id() != id) {
            report("dataDefs.json row " + std::to_string(byClass->id()) + ": " + path + " must have the table id " +
                   std::to_string(id) + " (code names its rows by fixed keys)");
        } else if (!byClass) {
            report(std::string("dataDefs.json: no table of class ") + path + " (its table id must be " +
                   std::to_string(id) + ")");
        } else if (byId != byClass) {
            report("dataDefs.json row " + std::to_string(id) + ": table id " + std::to_string(id) + " is given twice");
        }
    }
}

}  // namespace farmtool
