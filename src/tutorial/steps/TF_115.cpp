/*
 * Waits for the factory window to report an added slot.
 */
#include "tutorial/steps/TF_115.h"

#include "platform/display/Button.h"
#include "ui/factory/FactoryWindow.h"
#include "ui/factory/FactoryWindowEventType.h"

namespace orvo {

void TF_115::afterShowWords() {
    const auto window = getWindowByClass<FactoryWindow>();
    if (!window || !window->addSlotBtn()) {
        complete();
        return;
    }
    // The wait is in place before the button is pointed at. The pointer goes at once, while
    // completion follows half a second later.
    waitFor(window, FactoryWindowEventType::ADD_SLOT, {}, [this](platform::Event&) {
        removeTarget();
        delayCall(END_DELAY, [this] { complete(); });
    });
    addTarget(window->addSlotBtn());
}

}  // namespace orvo
