#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "log/Log.h"
#include "log/object/RecipeLog.h"

namespace orvo {

// One factory's production queue. Jobs run one after another; complete jobs wait at the front of
// the queue until collected, and they still take their slot.
class FactoryLog : public Log {
public:
    using RecipeLogList = std::vector<RecipeLogPtr>;

    explicit FactoryLog(std::string key = {}, std::int64_t slotNum = 0);

    // recipeObjs: saved job objects, or null for an empty queue.
    static std::shared_ptr<FactoryLog> make(std::string mapLogKey, std::int64_t slotNum,
                                            const nlohmann::json& recipeObjs = nullptr);
    static std::shared_ptr<FactoryLog> create(const std::string& key, const nlohmann::json& value);

    void updateRecipeLogs();
    // Queues a job of the recipe behind the last unfinished one (now when none is unfinished).
    RecipeLogPtr addRecipeLog(const Recipe& recipe);
    // Finishes the first unfinished job at once and pulls the jobs behind it forward by the time it
    // had left; returns that job (the caller grants its gains), or nullptr when none is unfinished.
    RecipeLogPtr skipIncompleteRecipeLog();
    // Takes the first job off the queue and returns it; nullptr for an empty queue.
    RecipeLogPtr gain();
    void addSlot() { ++slotNum_; }
    bool isRecipeLogFull() const { return static_cast<std::int64_t>(recipeLogs_.size()) >= slotNum_; }

    std::int64_t slotNum() const { return slotNum_; }
    const RecipeLogList& recipeLogs() const { return recipeLogs_; }
    const RecipeLogList& completeRecipeLogs() const { return completeRecipeLogs_; }
    const RecipeLogList& incompleteRecipeLogs() const { return incompleteRecipeLogs_; }
    RecipeLogPtr ingRecipeLog() const;

    nlohmann::json toJSON() const override;

private:
    void readRecipeLogs(const nlohmann::json& recipeObjs);

    std::int64_t slotNum_ = 0;
    RecipeLogList recipeLogs_;
    RecipeLogList completeRecipeLogs_;
    RecipeLogList incompleteRecipeLogs_;
};

using FactoryLogPtr = std::shared_ptr<FactoryLog>;

}  // namespace orvo
