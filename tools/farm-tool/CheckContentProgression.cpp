/*
 * Collects what the content asks of the player and compares it with when the content can give it,
 * adding one text line to problems_ for each mismatch. Goods go through two stages: several
 * methods gather asks, each with an item key, the asking row and, where known, a level, and a
 * single method then holds them against the source that levels_ finds. Blocks, presets and
 * build-shop caps skip that list and are compared straight from their rows. check() empties
 * problems_ before the passes run, so one object can be run more than once.
 */
#include "CheckContentProgression.h"

#include <algorithm>
#include <map>
#include <set>

#include "RowName.h"
#include "data/IHasCosts.h"
#include "data/IHasShoppings.h"
#include "data/block/Animal.h"
#include "data/block/Block.h"
#include "data/block/GinsengField.h"
#include "data/item/Coupon.h"
#include "data/item/Fruit.h"
#include "data/item/Item.h"
#include "data/item/Param.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "data/meta/Level.h"
#include "data/meta/LogType.h"
#include "data/meta/MapPreset.h"
#include "data/meta/Quest.h"
#include "data/meta/QuestGoal.h"
#include "data/meta/Recipe.h"
#include "data/meta/Shopping.h"

namespace farmtool {

namespace {

using orvo::Data;

std::string levelText(int level) { return "level " + std::to_string(level); }

// The cap that a build-shop entry sets at a player level: the qty of its cap tier, 0 without one.
int capAt(const orvo::BlockSale& sale, int level) {
    // Levels without a tier count as a cap of 0, so two entries for one block also differ where
    // only one of them has a tier yet.
    auto tier = sale.getOptionByLv(level);
    return tier ? tier->qty() : 0;
}

}  // namespace

CheckContentProgression::CheckContentProgression(orvo::DataManager& manager) : manager_(manager), levels_(manager) {}

std::vector<std::string> CheckContentProgression::check() {
    problems_.clear();
    checkAsks(collectAsks());
    checkQuestBlocksAndPresets();
    checkShopTabCaps();
    return problems_;
}

// The order matters for the text of the report: checkAsks names only the first ask it meets for
// goods without a source, so the game's own asks come before those of quests, costs and wishes.
std::vector<CheckContentProgression::Ask> CheckContentProgression::collectAsks() const {
    std::vector<Ask> asks;
    addGameAsks(asks);
    addQuestGoalAsks(asks);
    addCostAsks(asks);
    addWishAsks(asks);
    return asks;
}

void CheckContentProgression::addGameAsks(std::vector<Ask>& asks) const {
    // Ginseng beds are sown with the ginseng seed from the level the first bed can be had.
    std::optional<int> bedLevel;
    // Keeps the lowest level among the beds and passes over a bed that has none. With beds at
    // level 12, no level and level 9 the seed is asked for at 9; when no bed has a level, bedLevel
    // stays empty and no ask is added.
    for (const auto& bed : manager_.getAllDataAs<orvo::GinsengField>()) {
        auto level = levels_.blockLevel(bed->key());
        if (level && (!bedLevel || *level < *bedLevel)) bedLevel = level;
    }
    int fruits = manager_.getDataDefID<orvo::Fruit>();
    if (bedLevel) {
        asks.push_back({Data::makeKey(fruits, orvo::Fruit::GINSENG_SEED_ID), "ginseng beds", "the sowing", bedLevel});
    }
    // The coupon is asked for from level 1, so a source that starts at level 2 or later is
    // reported.
    asks.push_back({orvo::Coupon::WATCH_KEY, "every timer", "the speed-up", 1});
}

void CheckContentProgression::addQuestGoalAsks(std::vector<Ask>& asks) const {
    auto goalDef = manager_.getDataDefByClass<orvo::QuestGoal>();
    for (const auto& quest : manager_.getAllDataAs<orvo::Quest>()) {
        if (quest->lv() <= 0) continue;  // never offered
        for (const auto& goal : quest->questGoals()) {
            // Only goals that count gained or sold items become asks for goods. Goals on blocks
            // and presets are compared in checkQuestBlocksAndPresets, since they have no goods
            // source to look up.
            bool countsGoods = goal->logType() == orvo::LogType::GAIN || goal->logType() == orvo::LogType::SALE;
            if (!countsGoods || !isGoods(goal->dataKey())) continue;
            asks.push_back({goal->dataKey(), RowName::of(manager_, *quest), RowName::of(*goalDef, *goal), quest->lv()});
        }
    }
}

void CheckContentProgression::addCostAsks(std::vector<Ask>& asks) const {
    for (const auto& def : manager_.dataDefs()) {
        for (const auto& record : def->all()) {
            // Casting to the interface picks the owners out of all tables, so a further class that
            // implements IHasCosts is covered without being named here.
            auto owner = std::dynamic_pointer_cast<orvo::IHasCosts>(record);
            if (!owner) continue;
            std::string asker = "the cost";
            // Stays empty for an owner that is neither a recipe nor an animal. Its costs are then
            // tested only for having a source, not for how early that source comes.
            std::optional<int> level;
            if (std::dynamic_pointer_cast<orvo::Recipe>(record)) {
                asker = "the recipe";
                level = levels_.recipeLevel(*record);
            } else if (std::dynamic_pointer_cast<orvo::Animal>(record)) {
                asker = "the feed";
                level = levels_.blockLevel(record->key());
            }
            for (const auto& cost : owner->costs()) {
                if (isGoods(cost->key())) asks.push_back({cost->key(), RowName::of(*def, *record), asker, level});
            }
        }
    }
}

void CheckContentProgression::addWishAsks(std::vector<Ask>& asks) const {
    auto wishDef = manager_.getDataDefByClass<orvo::Shopping>();
    for (const auto& wish : manager_.getAllDataAs<orvo::Shopping>()) {
        auto owner = std::dynamic_pointer_cast<orvo::IHasShoppings>(manager_.getDataByKey(wish->ownerKey()));
        // A wish whose owner cannot hold wishes, or that has no goods behind it, makes no ask.
        if (!owner || !wish->goods()) continue;
        // The ask counts from the later of the two levels: a wish with lv 3 for goods with goodsLv
        // 7 is held against level 7.
        asks.push_back({wish->dataKey(), RowName::ofKey(manager_, wish->ownerKey()), RowName::of(*wishDef, *wish),
                        std::max(wish->lv(), wish->goodsLv())});
    }
}

void CheckContentProgression::checkAsks(const std::vector<Ask>& asks) {
    std::set<std::string> withoutSource;
    for (const auto& ask : asks) {
        auto source = levels_.goodsSource(ask.itemKey);
        if (!source) {
            // insert tells whether the key is new, so goods without a source give one line however
            // many rows ask for them.
            if (withoutSource.insert(ask.itemKey).second) {
                report(rowOfKey(ask.itemKey) + ": no table gives it (no crop, tree, animal, recipe, reward or shop row), " +
                       "while " + ask.asker + " of " + ask.where + " asks for it");
            }
        } else if (ask.level && source->level > *ask.level) {
            // Equal levels pass: goods first had at level 8 suit an ask from level 8, but an ask
            // from level 7 is reported.
            report(ask.where + ": " + ask.asker + " asks for " + rowOfKey(ask.itemKey) + " at " +
                   levelText(*ask.level) + ", which cannot be had before " + levelText(source->level) + " (" +
                   source->where + ")");
        }
    }
}

void CheckContentProgression::checkQuestBlocksAndPresets() {
    auto goalDef = manager_.getDataDefByClass<orvo::QuestGoal>();
    for (const auto& quest : manager_.getAllDataAs<orvo::Quest>()) {
        if (quest->lv() <= 0) continue;
        for (const auto& goal : quest->questGoals()) {
            const std::string asker = RowName::of(manager_, *quest) + ": " + RowName::of(*goalDef, *goal);
            if (goal->logType() == orvo::LogType::BLOCK && std::dynamic_pointer_cast<orvo::Block>(goal->data())) {
                // An empty level means that the block is offered nowhere, which is a different
                // problem from being offered too late, so it is tested before the value is read.
                auto level = levels_.blockLevel(goal->dataKey());
                if (!level) {
                    report(asker + " asks for " + rowOfKey(goal->dataKey()) + ", which no shop tier or preset offers");
                } else if (*level > quest->lv()) {
                    report(asker + " asks for " + rowOfKey(goal->dataKey()) + " at " + levelText(quest->lv()) +
                           ", which cannot be built before " + levelText(*level));
                }
            } else if (goal->logType() == orvo::LogType::OPEN_PRESET) {
                // A goal whose key leads to no preset gives a null pointer here and is passed over
                // without a line.
                auto preset = std::dynamic_pointer_cast<orvo::MapPreset>(goal->data());
                if (preset && preset->lv() > quest->lv()) {
                    report(asker + " asks to open " + rowOfKey(goal->dataKey()) + " at " + levelText(quest->lv()) +
                           ", which opens at " + levelText(preset->lv()));
                }
            }
        }
    }
}

void CheckContentProgression::checkShopTabCaps() {
    auto def = manager_.getDataDefByClass<orvo::BlockSale>();
    std::map<std::string, std::shared_ptr<orvo::BlockSale>> firstSaleOf;
    const int lastLevel = highestLevel();
    for (const auto& sale : manager_.getAllDataAs<orvo::BlockSale>()) {
        const std::string block = Data::makeKey(sale->cID(), sale->mID());
        // emplace leaves an existing entry alone, so later rows are compared with the first row
        // for their block and not with one another. Three rows with caps 2, 2 and 3 at every level
        // give one line, for the first and the third.
        auto [first, isFirst] = firstSaleOf.emplace(block, sale);
        if (isFirst) continue;
        for (int level = 1; level <= lastLevel; ++level) {
            int firstCap = capAt(*first->second, level);
            int cap = capAt(*sale, level);
            if (firstCap == cap) continue;
            report(def->tableName() + " rows " + std::to_string(first->second->id()) + " and " +
                   std::to_string(sale->id()) + " both sell " + rowOfKey(block) + " but cap it at " +
                   std::to_string(firstCap) + " and " + std::to_string(cap) + " from " + levelText(level) +
                   " (one tab sells past the other's cap)");
            // Stops at the lowest level where the caps differ. Caps of 1, 1, 2 against 1, 1, 3 on
            // levels 1 to 3 give a single line, for level 3.
            break;
        }
    }
}

// A key without a record is not goods, because casting a null pointer gives null again. Params are
// excluded even though they may pass the cast to Item, so amounts of them never become asks.
bool CheckContentProgression::isGoods(const std::string& key) const {
    auto record = manager_.getDataByKey(key);
    return std::dynamic_pointer_cast<orvo::Item>(record) && !std::dynamic_pointer_cast<orvo::Param>(record);
}

std::string CheckContentProgression::rowOfKey(const std::string& key) const { return RowName::ofKey(manager_, key); }

// Gives 0 when there are no levels, and the cap comparison then has no level to run over.
int CheckContentProgression::highestLevel() const {
    int highest = 0;
    for (const auto& level : manager_.getAllDataAs<orvo::Level>()) highest = std::max(highest, level->lv());
    return highest;
}

}  // namespace farmtool
