/*
 * Runs a factory's production queue, with recipeLogs_ as the real list and the complete and
 * incomplete lists as views rebuilt from it. The views share the job objects and depend on the
 * clock, so they are right only as of the last updateRecipeLogs call. Adding and skipping refresh
 * them before deciding and again after changing the queue. Start times are chained, each new job
 * beginning where the last unfinished one ends.
 */
#include "log/object/FactoryLog.h"

#include <algorithm>

#include "data/meta/Recipe.h"
#include "log/LogJson.h"

namespace orvo {

FactoryLog::FactoryLog(std::string key, std::int64_t slotNum) : Log(std::move(key)), slotNum_(slotNum) {}

std::shared_ptr<FactoryLog> FactoryLog::make(std::string mapLogKey, std::int64_t slotNum,
                                             const nlohmann::json& recipeObjs) {
    auto log = std::make_shared<FactoryLog>(std::move(mapLogKey), slotNum);
    log->readRecipeLogs(recipeObjs);
    return log;
}

std::shared_ptr<FactoryLog> FactoryLog::create(const std::string& key, const nlohmann::json& value) {
    const nlohmann::json none;
    const auto ro = value.is_object() ? value.value("ro", none) : none;
    return make(key, LogJson::readInteger(value, "n"), ro);
}

void FactoryLog::readRecipeLogs(const nlohmann::json& recipeObjs) {
    if (recipeObjs.is_array()) {
        for (const auto& obj : recipeObjs) {
            if (obj.is_object()) recipeLogs_.push_back(RecipeLog::create(obj));
        }
    }
    // Collecting and chaining rely on start order. The stable sort keeps jobs with equal starts in
    // their saved order.
    std::stable_sort(recipeLogs_.begin(), recipeLogs_.end(),
                     [](const RecipeLogPtr& a, const RecipeLogPtr& b) { return a->startTime() < b->startTime(); });
    updateRecipeLogs();
}

void FactoryLog::updateRecipeLogs() {
    completeRecipeLogs_.clear();
    incompleteRecipeLogs_.clear();
    for (const auto& job : recipeLogs_) (job->isComplete() ? completeRecipeLogs_ : incompleteRecipeLogs_).push_back(job);
}

RecipeLogPtr FactoryLog::addRecipeLog(const Recipe& recipe) {
    // Judged afresh: a job that finished since the view's last update must not set a start in the
    // past for the new one.
    updateRecipeLogs();
    // The conditional yields a temporary pointer that this reference keeps alive, so it does not
    // refer into the view that is rebuilt below.
    const auto& last = incompleteRecipeLogs_.empty() ? nullptr : incompleteRecipeLogs_.back();
    // With the last job starting at 100 and lasting 60, the new one starts at 160; with none
    // unfinished it starts now.
    const std::int64_t startTime =
        last ? LogJson::saturatingAdd(last->startTime(), last->duration()) : currentTime();
    auto job = RecipeLog::make(recipe, startTime, recipe.duration());
    recipeLogs_.push_back(job);
    updateRecipeLogs();
    return job;
}

RecipeLogPtr FactoryLog::skipIncompleteRecipeLog() {
    updateRecipeLogs();
    if (incompleteRecipeLogs_.empty()) return nullptr;
    auto skipped = incompleteRecipeLogs_.front();
    const std::int64_t now = currentTime();
    // Must be read before skip changes the job's timing, since the jobs behind move by this
    // amount.
    const std::int64_t leftTime = skipped->calcLeftTime(now);
    skipped->skip(now);
    recipeLogs_.erase(std::find(recipeLogs_.begin(), recipeLogs_.end(), skipped));
    // The view still lists the skipped job first, hence the + 1. If jobs start at 100 and 160 and
    // the first has 30 left at time 130, the second moves to 130 and starts at once.
    for (auto it = incompleteRecipeLogs_.begin() + 1; it != incompleteRecipeLogs_.end(); ++it) {
        (*it)->setStartTime((*it)->startTime() - leftTime);
    }
    updateRecipeLogs();
    return skipped;
}

// Completion is not tested here: the front job is removed even if it is still running.
RecipeLogPtr FactoryLog::gain() {
    if (recipeLogs_.empty()) return nullptr;
    auto first = recipeLogs_.front();
    recipeLogs_.erase(recipeLogs_.begin());
    updateRecipeLogs();
    return first;
}

// Reads the view without refreshing it, so a job that has just finished can still be returned.
RecipeLogPtr FactoryLog::ingRecipeLog() const {
    return incompleteRecipeLogs_.empty() ? nullptr : incompleteRecipeLogs_.front();
}

nlohmann::json FactoryLog::toJSON() const {
    auto jobs = nlohmann::json::array();
    for (const auto& job : recipeLogs_) jobs.push_back(job->toJSON());
    return {{"k", key()}, {"s", 0}, {"n", slotNum_}, {"ro", jobs}};
}

}  // namespace orvo
