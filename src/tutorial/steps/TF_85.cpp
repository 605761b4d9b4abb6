/*
 * Marks the recipe at index 0 and completes on a TAP from the recipe grid. A missing window,
 * scroller or first recipe completes the step at once.
 */
#include "tutorial/steps/TF_85.h"

#include "eventType/TouchEventType.h"
#include "toolkit/ui/FactoryGridContainer.h"
#include "ui/factory/FactoryScroller.h"
#include "ui/factory/FactoryWindow.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

void TF_85::afterShowWords() {
    const auto window = getWindowByClass<FactoryWindow>();
    FactoryScroller* scroller = window ? window->factoryScroller() : nullptr;
    FactoryGridContainer* grid = window ? window->factoryGridContainer() : nullptr;
    GridSymbol* first = grid ? grid->findSymbolByIdx(0) : nullptr;
    if (!scroller || !first) {
        complete();
        return;
    }
    // Touch is switched on for both before the wait begins, since the awaited TAP comes from the
    // grid.
    scroller->setTouchable(true);
    grid->setTouchable(true);
    waitFor(std::static_pointer_cast<platform::EventDispatcher>(grid->shared_from_this()), TouchEventType::TAP, {},
            [this](platform::Event&) { complete(); });
    addTarget(first->shared_from_this());
}

}  // namespace orvo
