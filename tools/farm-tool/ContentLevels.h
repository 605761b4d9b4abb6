#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/DataManager.h"

namespace farmtool {

// From which player level the content lets a player have each thing: a block from the first level at
// which a build-shop tier or a map preset offers it, goods from the first level at which something
// gives them (a crop, a tree, an animal, a recipe, a reward, a shop row or a lucky draw). Gains that no
// rule of the game grants (those of obstacles, shop entries, upgrades, co-op buildings, wares and shop
// guests) give nothing.
class ContentLevels {
public:
    // The first source of some goods: its level and the row that gives them.
    struct Source {
        int level;
        std::string where;
    };

    explicit ContentLevels(const orvo::DataManager& manager);

    // Nothing when no shop tier or preset offers the block.
    std::optional<int> blockLevel(const std::string& blockKey) const;
    // Nothing when no row gives the goods.
    std::optional<Source> goodsSource(const std::string& itemKey) const;
    // The level from which a recipe can be made: its own level, once its factory can be built.
    std::optional<int> recipeLevel(const orvo::Data& recipe) const;

private:
    void addBlockSales();
    void addPresets();
    void addGains();
    void addLuckyGains();
    void addRecipes();
    // The level from which an owner's gains are paid out; nothing for owners whose gains nobody grants.
    std::optional<int> payLevel(const orvo::DataPtr& owner) const;
    void offerBlock(const std::string& blockKey, int level);
    void giveGoods(const std::string& itemKey, int level, const std::string& where);

    const orvo::DataManager& manager_;
    std::map<std::string, int> blockLevels_;
    std::map<std::string, Source> goodsSources_;
};

}  // namespace farmtool
