/*
 * Turns a quest goal into steps for the camera or the build shop. find() picks a route by the
 * goal's log type and by the class of its target, and each route looks up a view through the map
 * finder. Built blocks and animals fall back on a build-shop entry when no view is found; presets,
 * fruits and factories simply yield no step. The class keeps no state beyond its two references,
 * so each call reflects the map, records and tables of that moment.
 */
#include "manager/QuestHintFinder.h"

#include <algorithm>
#include <tuple>

#include "data/DataManager.h"
#include "data/IDataQty.h"
#include "data/block/Block.h"
#include "data/block/Factory.h"
#include "data/block/FruitTree.h"
#include "data/item/Fruit.h"
#include "data/item/Product.h"
#include "data/meta/BlockSale.h"
#include "data/meta/LogType.h"
#include "data/meta/MapPreset.h"
#include "data/meta/QuestGoal.h"
#include "data/meta/Recipe.h"
#include "log/KeyLogger.h"
#include "log/Player.h"
#include "log/object/BuildLog.h"
#include "log/object/FieldLog.h"
#include "map/blockView/FieldView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

namespace {

// Without an aim the view lands in the middle of the screen at the base scale, as Aim's defaults
// say. The two remaining fields mark the step as a plain zoom: no factory window and no build-shop
// entry.
QuestHintFinder::Step zoomTo(std::shared_ptr<BlockView> view, QuestHintFinder::Aim aim = {}) {
    return QuestHintFinder::Step{std::move(view), aim, false, nullptr};
}

// A construction record's view is found by the record itself; the first of several sites of one
// block is the one begun first.
std::shared_ptr<BuildLog> firstSiteOf(Player& player, const std::string& blockKey) {
    std::shared_ptr<BuildLog> first;
    for (const auto& site : player.buildLogger().allAs<BuildLog>()) {
        if (site->blockKey() != blockKey) continue;
        // The key breaks ties between equal start times, so the choice does not hang on the
        // logger's order: of (100, "b") and (100, "a") the second wins.
        if (!first || std::make_tuple(site->startTime(), site->key()) < std::make_tuple(first->startTime(), first->key()))
            first = site;
    }
    return first;
}

}  // namespace

std::vector<QuestHintFinder::Step> QuestHintFinder::find(const QuestGoal& goal) const {
    // The target may be null. A dynamic_cast of a null pointer gives null, so a goal without its
    // target, or with one of another class, falls through to the empty result.
    const DataPtr target = goal.data();
    switch (goal.logType()) {
        case LogType::BLOCK:
            if (const auto* block = dynamic_cast<const Block*>(target.get())) return builtDestination(*block);
            return {};
        case LogType::OPEN_PRESET:
            if (dynamic_cast<const MapPreset*>(target.get())) return presetDestination(target->key());
            return {};
        case LogType::STATION_ORDER: return presetDestination(STATION_PRESET);
        case LogType::GARAGE_ORDER: return presetDestination(GARAGE_PRESET);
        case LogType::SHOP_ORDER: return presetDestination(SHOP_PRESET);
        case LogType::GAIN:
            if (const auto* fruit = dynamic_cast<const Fruit*>(target.get())) return fruitDestination(*fruit);
            if (const auto* product = dynamic_cast<const Product*>(target.get())) return productDestination(*product);
            return {};
        default: return {};
    }
}

std::vector<QuestHintFinder::Step> QuestHintFinder::builtDestination(const Block& block) const {
    std::vector<Step> steps;
    const auto site = firstSiteOf(player_, block.key());
    // The shop step serves two cases: no site of this block is recorded, or the finder has no view
    // for the earliest one. In the second case later sites of the block are not tried.
    if (auto view = site ? finder_.getChildByHasBlock(site.get()) : nullptr) {
        steps.push_back(zoomTo(std::move(view)));
    } else {
        addBuildShopStep(block, steps);
    }
    return steps;
}

std::vector<QuestHintFinder::Step> QuestHintFinder::presetDestination(const std::string& presetKey) const {
    auto view = finder_.getChildByHasBlockKey(presetKey);
    if (!view) return {};
    return {zoomTo(std::move(view))};
}

std::vector<QuestHintFinder::Step> QuestHintFinder::fruitDestination(const Fruit& fruit) const {
    auto view = findFruitView(fruit);
    if (!view) return {};
    return {zoomTo(std::move(view))};
}

std::shared_ptr<BlockView> QuestHintFinder::findFruitView(const Fruit& fruit) const {
    // Goes through the trees in table order and stops at the first one that bears the fruit and
    // also has a view. A matching tree that is not on the map does not end the search; fields are
    // looked at only after all trees have failed.
    for (const auto& tree : DataManager::current().getAllDataAs<FruitTree>()) {
        const auto gain = tree->fruitGain();
        const auto borne = gain ? gain->data() : nullptr;
        if (!borne || borne->key() != fruit.key()) continue;
        if (auto view = finder_.getChildByBlock(*tree)) return view;
    }
    return findFieldView(fruit);
}

std::shared_ptr<BlockView> QuestHintFinder::findFieldView(const Fruit& fruit) const {
    const auto fields = finder_.getChildrenByClass<FieldView>();
    if (fields.empty()) return nullptr;
    const auto growing = [&fruit](const std::shared_ptr<FieldView>& field) {
        return field->fieldLog() && field->fieldLog()->fruitKey() == fruit.key();
    };
    const auto empty = [](const std::shared_ptr<FieldView>& field) {
        return !field->fieldLog() || field->fieldLog()->fruitKey().empty();
    };
    // The two passes must stay in this order. With fields growing A, nothing and B, a hint for B
    // goes to the third field, one for C to the second; if all three were planted with other
    // fruits, C would go to the first.
    if (auto found = std::find_if(fields.begin(), fields.end(), growing); found != fields.end()) return *found;
    if (auto found = std::find_if(fields.begin(), fields.end(), empty); found != fields.end()) return *found;
    return fields.front();
}

// Two steps that do not depend on each other: the factory that makes the product, then, for eggs
// and milk, the animal that gives them.
std::vector<QuestHintFinder::Step> QuestHintFinder::productDestination(const Product& product) const {
    std::vector<Step> steps;
    addFactoryStep(product, steps);
    addAnimalStep(product, steps);
    return steps;
}

void QuestHintFinder::addFactoryStep(const Product& product, std::vector<Step>& steps) const {
    const auto recipes = DataManager::current().getAllDataAs<Recipe>();
    // Only the first recipe for the product in table order counts. If its factory is undefined or
    // has no view, no factory step is added and further recipes are not tried.
    const auto recipe = std::find_if(recipes.begin(), recipes.end(),
                                     [&product](const auto& r) { return r->dataKey() == product.key(); });
    if (recipe == recipes.end()) return;
    const auto factory = (*recipe)->factory();
    auto view = factory ? finder_.getChildByBlock(*factory) : nullptr;
    if (!view) return;
    Step step = zoomTo(std::move(view), FACTORY_AIM);
    // The caller can tell this step from a plain zoom by this flag alone; the view is set in both.
    step.opensFactoryWindow = true;
    steps.push_back(std::move(step));
}

void QuestHintFinder::addAnimalStep(const Product& product, std::vector<Step>& steps) const {
    const bool eggs = product.key() == EGG;
    // Any other product has no animal, so its hint consists of the factory step at most.
    if (!eggs && product.key() != MILK) return;
    const std::string animalKey = eggs ? CHICKEN : COW;
    auto views = finder_.getChildrenByBlockKey(animalKey);
    if (!views.empty()) {
        // The chickens' hint goes to the last of them in map order, the cows' to the first.
        steps.push_back(zoomTo(eggs ? views.back() : views.front(), ANIMAL_AIM));
        return;
    }
    // Reached when no such animal has a view on the map. An animal key without a definition adds
    // nothing.
    if (const auto animal = DataManager::current().getDataByKeyAs<Block>(animalKey)) addBuildShopStep(*animal, steps);
}

void QuestHintFinder::addBuildShopStep(const Block& block, std::vector<Step>& steps) {
    // A null view together with a set blockSale is what marks a build-shop step. A block that is
    // not for sale adds no step, which can leave the whole hint empty.
    if (auto sale = findBlockSale(block)) steps.push_back(Step{nullptr, {}, false, std::move(sale)});
}

std::shared_ptr<BlockSale> QuestHintFinder::findBlockSale(const Block& block) {
    std::shared_ptr<BlockSale> last;
    for (const auto& sale : DataManager::current().getAllDataAs<BlockSale>()) {
        const auto sold = sale->block();
        // No early exit, since a later match replaces an earlier one: with entries for X, Y and X
        // again, X gets the third. Entries whose block is missing are skipped.
        if (sold && sold->key() == block.key()) last = sale;
    }
    return last;
}

}  // namespace orvo
