#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/IDataQty.h"
#include "log/TimeLog.h"

namespace orvo {

class Recipe;

// One queued job of a factory, keyed by its recipe. Its gains are fixed when it is queued, so a
// later change of the recipe's table does not change what a waiting job pays.
class RecipeLog : public TimeLog {
public:
    RecipeLog(std::string recipeKey, std::int64_t startTime, std::int64_t duration, DataQtyList gains);

    static std::shared_ptr<RecipeLog> make(const Recipe& recipe, std::int64_t startTime, std::int64_t duration);
    // The key is the object's "k"; a job saved without "g" pays what its recipe pays now.
    static std::shared_ptr<RecipeLog> create(const nlohmann::json& value);
    // Experience first, then the recipe's product.
    static DataQtyList gainsOf(const Recipe& recipe);

    std::shared_ptr<Recipe> recipe() const;
    const DataQtyList& gains() const { return gains_; }

    nlohmann::json toJSON() const override;

private:
    DataQtyList gains_;
};

using RecipeLogPtr = std::shared_ptr<RecipeLog>;

}  // namespace orvo
