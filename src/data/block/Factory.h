#pragma once

#include "data/IHasLuckyGains.h"
#include "data/IHasUpgrades.h"
#include "data/block/Block.h"

#include <memory>
#include <vector>

namespace orvo {

class Recipe;
using RecipeList = std::vector<std::shared_ptr<Recipe>>;

// A factory. The loader attaches the recipes whose factoryID names it (addRecipe, then
// sortRecipes by seq) and its upgrade steps.
class Factory : public Block, public IHasUpgrades {
public:
    static constexpr const char* FEEDER_KEY = "6_4";
    static constexpr int FEEDER_ID = 4;
    static constexpr const char* MILK_KEY = "6_5";
    static constexpr const char* WORKSHOP_KEY = "6_30";

    static std::shared_ptr<Factory> create(const nlohmann::json& row);

    const RecipeList& recipes() const { return recipes_; }
    void addRecipe(std::shared_ptr<Recipe> recipe) { recipes_.push_back(std::move(recipe)); }
    // Orders the recipes by seq, ascending.
    void sortRecipes();

    UpgradeList& upgrades() override { return upgrades_; }

    // The lucky gains shared by every factory, rolled when a finished product is collected.
    static const LuckyGainList& luckyGains();

private:
    RecipeList recipes_;
    UpgradeList upgrades_;
};

}  // namespace orvo
