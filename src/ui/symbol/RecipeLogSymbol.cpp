/*
 * Keeps the pictures of one queue slot in step with the job stored as the cell's referer. The
 * constructor only stores the job; arrival on the stage makes the back and draws the icon, and
 * reset swaps the job and redraws at once. The icon is replaced only through drawIcon and
 * removeIcon, so a slot holds at most one.
 */
#include "ui/symbol/RecipeLogSymbol.h"

#include "data/meta/Recipe.h"
#include "manager/AssetHelperManager.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

RecipeLogSymbol::RecipeLogSymbol(std::int32_t pw, std::int32_t ph, RecipeLogPtr recipeLog, double iconScale)
    : GridSymbol(pw, ph), iconScale_(iconScale) {
    if (recipeLog) setReferer(std::move(recipeLog));
}

std::shared_ptr<RecipeLogSymbol> RecipeLogSymbol::make(std::int32_t pw, std::int32_t ph, RecipeLogPtr recipeLog,
                                                       double iconScale) {
    return std::make_shared<RecipeLogSymbol>(pw, ph, std::move(recipeLog), iconScale);
}

RecipeLogPtr RecipeLogSymbol::recipeLog() const { return SymbolHelper::refererAs<RecipeLog>(*this); }

void RecipeLogSymbol::reset(RecipeLogPtr recipeLog) {
    if (!recipeLog) {
        // An empty referer holds no RecipeLog pointer, so recipeLog() reads it back as null.
        setReferer({});
        removeIcon();
        return;
    }
    // Compared by pointer: a job whose contents changed in place is not redrawn by handing it in
    // again.
    if (recipeLog == this->recipeLog()) return;
    setReferer(std::move(recipeLog));
    drawIcon();
}

// The back is made once; the icon is drawn for the job held now, which reset may have changed
// while the slot was off the stage.
void RecipeLogSymbol::addedToStage() {
    if (!backImg_) {
        // The icon scale picks the picture: 1 gives the current back, 0.6 the queued one. If the
        // atlas lacks it, backImg_ stays null and the next arrival tries again.
        backImg_ = SymbolHelper::makeImage(AssetHelperManager::current().mainAsset(),
                                           isCurrentSlot() ? kCurrentBackName : kQueuedBackName);
        if (backImg_) addChildAt(backImg_, 0);
    }
    if (recipeLog()) drawIcon();
}

void RecipeLogSymbol::drawIcon() {
    // The old icon goes before the checks below, so a job without a recipe or icon does not leave
    // the previous job's picture standing.
    removeIcon();
    const auto log = recipeLog();
    const auto recipe = log ? log->recipe() : nullptr;
    if (!recipe || !recipe->icon()) return;
    iconImg_ = SymbolHelper::makeIcon(recipe.get());
    iconImg_->setScale(iconScale_);
    // The icon's pivot is its centre, so half the cell's size centres it at any scale.
    iconImg_->setPosition(pw() / 2.0, ph() / 2.0);
    addChild(iconImg_);
}

void RecipeLogSymbol::removeIcon() {
    if (iconImg_) iconImg_->removeFromParent(true);
    iconImg_.reset();
}

}  // namespace orvo
