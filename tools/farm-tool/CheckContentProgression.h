#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ContentLevels.h"
#include "data/DataManager.h"

namespace farmtool {

// The rules that keep a player from being asked for what the content never lets them have: every
// goods that something costs, a quest asks for, a customer wishes for or the game spends has a source,
// and where the asking waits for a level (quests, recipes, animal feed, wishes) that source comes no
// later. Quest goals on blocks and presets ask no earlier than the shop or the map offers them, and a
// block sold in two build-shop tabs has the same cap in both, since both count the same owned copies.
class CheckContentProgression {
public:
    explicit CheckContentProgression(orvo::DataManager& manager);

    std::vector<std::string> check();

private:
    // Something asks for goods: `where` is the row that asks (or the thing of the game), `asker` the
    // part of it that asks, and `level` the player level from which it asks, when that is fixed.
    struct Ask {
        std::string itemKey;
        std::string where;
        std::string asker;
        std::optional<int> level;
    };

    std::vector<Ask> collectAsks() const;
    void addCostAsks(std::vector<Ask>& asks) const;
    void addQuestGoalAsks(std::vector<Ask>& asks) const;
    void addWishAsks(std::vector<Ask>& asks) const;
    void addGameAsks(std::vector<Ask>& asks) const;
    void checkAsks(const std::vector<Ask>& asks);
    void checkQuestBlocksAndPresets();
    void checkShopTabCaps();
    bool isGoods(const std::string& key) const;
    std::string rowOfKey(const std::string& key) const;
    int highestLevel() const;
    void report(std::string line) { problems_.push_back(std::move(line)); }

    orvo::DataManager& manager_;
    ContentLevels levels_;
    std::vector<std::string> problems_;
};

}  // namespace farmtool
