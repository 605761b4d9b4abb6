/*
 * Completes the step itself before returning null, so a caller only has to return.
 */
#include "tutorial/steps/CoopWindowStep.h"

#include "ui/coop/CoopWindow.h"

namespace orvo {

std::shared_ptr<CoopWindow> CoopWindowStep::openCoopWindowOrComplete() {
    auto window = getWindowByClass<CoopWindow>();
    if (!window) complete();
    return window;
}

}  // namespace orvo
