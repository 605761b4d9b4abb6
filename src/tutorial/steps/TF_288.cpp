/*
 * Lets the window's own event, not the tap, end the step, so a tap that delivers nothing leaves
 * the pointer where it is.
 */
#include "tutorial/steps/TF_288.h"

#include "ui/npc/NpcWindow.h"

namespace orvo {

void TF_288::afterShowWords() {
    auto window = getWindowByClass<NpcWindow>();
    if (!window || !window->sendBtn()) {
        complete();
        return;
    }
    addTarget(window->sendBtn());
    waitFor(window, NpcWindow::ORDER_COMPLETE, {}, [this](platform::Event&) {
        removeTarget();
        delayCall(1, [this] { complete(); });
    });
}

}  // namespace orvo
