/*
 * Targets the co-op window's start button and leaves completion to the window's closing.
 */
#include "tutorial/steps/TF_205.h"

#include "platform/display/Button.h"
#include "ui/coop/CoopWindow.h"

namespace orvo {

void TF_205::afterShowWords() {
    auto window = openCoopWindowOrComplete();
    if (!window) return;
    addTarget(window->startBtn());
    addCompleteOnWindowClosed(window);
}

}  // namespace orvo
