/*
 * Points at the make button of the recipe at index 0 and completes on the window's QUEUED event.
 * Without the window, grid, recipe or button there is nothing to wait for, so the step completes
 * at once.
 */
#include "tutorial/steps/TF_84.h"

#include "platform/display/Button.h"
#include "toolkit/ui/FactoryGridContainer.h"
#include "ui/factory/FactoryWindow.h"
#include "ui/factory/FactoryWindowEventType.h"
#include "ui/factory/RecipeSymbol.h"

namespace orvo {

void TF_84::afterShowWords() {
    const auto window = getWindowByClass<FactoryWindow>();
    FactoryGridContainer* grid = window ? window->factoryGridContainer() : nullptr;
    auto* recipe = grid ? dynamic_cast<RecipeSymbol*>(grid->findSymbolByIdx(0)) : nullptr;
    if (!recipe || !recipe->makeBtn()) {
        complete();
        return;
    }
    waitFor(window, FactoryWindowEventType::QUEUED, {}, [this](platform::Event&) { complete(); });
    addTarget(recipe->makeBtn());
}

}  // namespace orvo
