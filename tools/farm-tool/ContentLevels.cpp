/*
 * Builds two lookup maps once, in the constructor, and answers the public queries from them.
 * Presets and build-shop tiers fill blockLevels_ first, because the goods passes ask blockLevel()
 * about factories, trees, animals and the gacha house. Gains, lucky gains and recipes then fill
 * goodsSources_. Both maps keep the lowest level seen for a key, and neither follows later changes
 * to the manager's tables.
 */
#include "ContentLevels.h"

#include <algorithm>

#include "RowName.h"
#include "data/Attendance.h"
#include "data/IHasGains.h"
#include "data/IHasLuckyGains.h"
#include "data/block/Animal.h"
#include "data/block/Chest.h"
#include "data/block/Factory.h"
#include "data/block/FruitField.h"
#include "data/block/FruitTree.h"
#include "data/block/House.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "data/meta/GachaMachine.h"
#include "data/meta/GameGoal.h"
#include "data/meta/GameGoalGroup.h"
#include "data/meta/ItemSale.h"
#include "data/meta/Level.h"
#include "data/meta/LuckyGain.h"
#include "data/meta/MapPreset.h"
#include "data/meta/Quest.h"
#include "data/meta/Recipe.h"
#include "data/tutorial/Tutorial.h"

namespace farmtool {

namespace {

// Daily attendance starts its cycles for players of this level and above.
constexpr int kAttendanceLevel = 5;
// A tier's prerequisite may itself wait for another block; a few passes settle every chain.
constexpr int kPrerequisitePasses = 8;

// Levels of 0 or below mean available from the start, which counts as level 1.
int atLeastOne(int level) { return std::max(level, 1); }

}  // namespace

ContentLevels::ContentLevels(const orvo::DataManager& manager) : manager_(manager) {
    addPresets();
    // Presets go in before the sales, since a shop tier may require a block that only a preset
    // provides.
    addBlockSales();
    addGains();
    addLuckyGains();
    addRecipes();
}

std::optional<int> ContentLevels::blockLevel(const std::string& blockKey) const {
    auto it = blockLevels_.find(blockKey);
    if (it == blockLevels_.end()) return std::nullopt;
    return it->second;
}

std::optional<ContentLevels::Source> ContentLevels::goodsSource(const std::string& itemKey) const {
    auto it = goodsSources_.find(itemKey);
    if (it == goodsSources_.end()) return std::nullopt;
    return it->second;
}

// A record that is not a recipe, a recipe without a factory and a factory that is never offered
// all give nothing. A recipe of level 3 whose factory comes at level 7 gives 7.
std::optional<int> ContentLevels::recipeLevel(const orvo::Data& record) const {
    auto recipe = dynamic_cast<const orvo::Recipe*>(&record);
    auto factory = recipe ? recipe->factory() : nullptr;
    auto factoryLevel = factory ? blockLevel(factory->key()) : std::nullopt;
    if (!factoryLevel) return std::nullopt;
    return std::max(atLeastOne(recipe->lv()), *factoryLevel);
}

void ContentLevels::addPresets() {
    // A preset of level 0 stands on every farm from the start.
    for (const auto& preset : manager_.getAllDataAs<orvo::MapPreset>()) {
        offerBlock(preset->blockKey(), atLeastOne(preset->lv()));
    }
}

void ContentLevels::addBlockSales() {
    auto sales = manager_.getAllDataAs<orvo::BlockSale>();
    // A tier whose prerequisite has no level yet is skipped and tried again in the next pass. If A
    // needs B and B needs C, listed in that order, the passes settle C, then B, then A, and a
    // fourth pass changes nothing and ends the loop.
    for (int pass = 0; pass < kPrerequisitePasses; ++pass) {
        const auto before = blockLevels_;
        for (const auto& sale : sales) {
            for (const auto& option : sale->options()) {
                if (option->qty() <= 0) continue;
                int level = atLeastOne(option->lv());
                if (!option->preBlockKey().empty()) {
                    auto prerequisite = blockLevel(option->preBlockKey());
                    if (!prerequisite) continue;
                    // A tier of level 4 whose prerequisite comes at level 6 is reachable only from
                    // 6.
                    level = std::max(level, *prerequisite);
                }
                offerBlock(orvo::Data::makeKey(sale->cID(), sale->mID()), level);
            }
        }
        if (blockLevels_ == before) break;
    }
}

void ContentLevels::addGains() {
    // Walks every table and leaves it to payLevel() to decide which owners really pay out.
    for (const auto& def : manager_.dataDefs()) {
        for (const auto& record : def->all()) {
            auto owner = std::dynamic_pointer_cast<orvo::IHasGains>(record);
            auto level = owner ? payLevel(record) : std::nullopt;
            if (!level) continue;
            for (const auto& gain : owner->gains()) giveGoods(gain->key(), *level, RowName::of(*def, *record));
        }
    }
}

void ContentLevels::addLuckyGains() {
    auto def = manager_.getDataDefByClass<orvo::LuckyGain>();
    for (const auto& gain : manager_.getAllDataAs<orvo::LuckyGain>()) {
        // A draw counts only when its owner key leads to a record that can have lucky gains.
        if (!std::dynamic_pointer_cast<orvo::IHasLuckyGains>(manager_.getDataByKey(gain->ownerKey()))) continue;
        giveGoods(gain->dataKey(), atLeastOne(gain->lv()), RowName::of(*def, *gain));
    }
}

void ContentLevels::addRecipes() {
    auto def = manager_.getDataDefByClass<orvo::Recipe>();
    for (const auto& recipe : manager_.getAllDataAs<orvo::Recipe>()) {
        if (auto level = recipeLevel(*recipe)) giveGoods(recipe->dataKey(), *level, RowName::of(*def, *recipe));
    }
}

// The owner's class picks the rule, tested from top to bottom, and a class without a rule falls
// through to nothing.
std::optional<int> ContentLevels::payLevel(const orvo::DataPtr& owner) const {
    if (auto level = std::dynamic_pointer_cast<orvo::Level>(owner)) return atLeastOne(level->lv());
    if (auto quest = std::dynamic_pointer_cast<orvo::Quest>(owner)) {
        if (quest->lv() > 0) return quest->lv();
        return std::nullopt;  // never offered
    }
    if (auto sale = std::dynamic_pointer_cast<orvo::ItemSale>(owner)) {
        // The item shop lists the coin, special and bundle offers; diamond offers are listed nowhere.
        if (sale->type() == orvo::ItemSale::DIA) return std::nullopt;
        return 1;
    }
    // The machine is usable once its house can be had, so there is no level if that block is never
    // offered.
    if (std::dynamic_pointer_cast<orvo::GachaMachine>(owner)) return blockLevel(orvo::House::GACHA);
    if (std::dynamic_pointer_cast<orvo::Chest>(owner)) return 1;
    if (std::dynamic_pointer_cast<orvo::Attendance>(owner)) return kAttendanceLevel;
    if (auto step = std::dynamic_pointer_cast<orvo::GameGoal>(owner)) {
        // The step stores only the group's row id, so the full key is put together with the group
        // table's id.
        int groups = manager_.getDataDefID<orvo::GameGoalGroup>();
        auto group = manager_.getDataByKeyAs<orvo::GameGoalGroup>(orvo::Data::makeKey(groups, step->gameGoalGroupID()));
        if (!group) return std::nullopt;
        return atLeastOne(group->lv());
    }
    if (auto tutorial = std::dynamic_pointer_cast<orvo::Tutorial>(owner)) return atLeastOne(tutorial->lv());
    if (auto crop = std::dynamic_pointer_cast<orvo::FruitField>(owner)) return atLeastOne(crop->lv());
    // Trees and animals are blocks themselves, so their own key finds the level at which they are
    // offered, unlike crops, which carry a level.
    if (std::dynamic_pointer_cast<orvo::FruitTree>(owner) || std::dynamic_pointer_cast<orvo::Animal>(owner)) {
        return blockLevel(owner->key());
    }
    return std::nullopt;
}

// emplace leaves an existing entry alone, so the minimum is taken by hand: offers at 5, 3 and 8
// leave 3.
void ContentLevels::offerBlock(const std::string& blockKey, int level) {
    auto [it, added] = blockLevels_.emplace(blockKey, level);
    if (!added) it->second = std::min(it->second, level);
}

void ContentLevels::giveGoods(const std::string& itemKey, int level, const std::string& where) {
    auto [it, added] = goodsSources_.emplace(itemKey, Source{level, where});
    // The strict comparison keeps the earlier row on a tie, so the order of the passes in the
    // constructor decides which row is named.
    if (!added && level < it->second.level) it->second = Source{level, where};
}

}  // namespace farmtool
