/*
 * Times one run of a recipe and carries what it pays. The gains are fixed when the record is made
 * and saved with it, so a later change to the recipe leaves a stored run as it was.
 */
#include "log/object/RecipeLog.h"

#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/item/Param.h"
#include "data/meta/Recipe.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"

namespace orvo {

RecipeLog::RecipeLog(std::string recipeKey, std::int64_t startTime, std::int64_t duration, DataQtyList gains)
    : TimeLog(std::move(recipeKey), startTime, duration), gains_(std::move(gains)) {}

std::shared_ptr<RecipeLog> RecipeLog::make(const Recipe& recipe, std::int64_t startTime, std::int64_t duration) {
    return std::make_shared<RecipeLog>(recipe.key(), startTime, duration, gainsOf(recipe));
}

std::shared_ptr<RecipeLog> RecipeLog::create(const nlohmann::json& value) {
    const std::string key = LogJson::readText(value, "k");
    DataQtyList gains = RecordJson::readQtys(value, "g");
    // Only a missing "g" is filled from the recipe; one that is present but empty stays as read.
    // If the recipe is not found either, the list from readQtys is kept.
    if (!LogJson::has(value, "g")) {
        if (auto recipe = DataManager::current().getDataByKeyAs<Recipe>(key)) gains = gainsOf(*recipe);
    }
    auto log = std::make_shared<RecipeLog>(key, 0, 0, std::move(gains));
    log->readTime(value);
    return log;
}

DataQtyList RecipeLog::gainsOf(const Recipe& recipe) {
    // Experience comes first, then the recipe's product.
    return {DataQty::make(Param::XP_KEY, recipe.xp()), DataQty::make(recipe.dataKey(), recipe.qty())};
}

std::shared_ptr<Recipe> RecipeLog::recipe() const { return DataManager::current().getDataByKeyAs<Recipe>(key()); }

nlohmann::json RecipeLog::toJSON() const {
    auto json = TimeLog::toJSON();
    // create has no key argument, so the key must travel inside the value.
    json["k"] = key();
    json["g"] = RecordJson::writeQtys(gains_);
    return json;
}

}  // namespace orvo
