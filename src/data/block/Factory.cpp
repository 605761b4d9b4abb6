/*
 * Builds a factory that occupies whatever its row's lv says, orders its recipes and serves the
 * class-wide lucky gains.
 */
#include "data/block/Factory.h"

#include "data/block/ClassLuckyGains.h"
#include "data/meta/Recipe.h"

#include <algorithm>

namespace orvo {

std::shared_ptr<Factory> Factory::create(const nlohmann::json& row) {
    auto record = std::make_shared<Factory>();
    record->readBlockRow(row, 1);
    return record;
}

// Recipes of equal seq keep the order they were added in.
void Factory::sortRecipes() {
    std::stable_sort(recipes_.begin(), recipes_.end(),
                     [](const auto& a, const auto& b) { return a->seq() < b->seq(); });
}

const LuckyGainList& Factory::luckyGains() {
    static ClassLuckyGains shared(typeid(Factory));
    return shared.get();
}

}  // namespace orvo
