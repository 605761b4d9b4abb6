/*
 * Removes an open factory window, if there is one, and completes in the same call.
 */
#include "tutorial/steps/TF_12.h"

#include "manager/WindowManager.h"
#include "ui/factory/FactoryWindow.h"

namespace orvo {

void TF_12::afterShowWords() {
    if (const auto window = getWindowByClass<FactoryWindow>()) windowManager().removeWindowAtOnce(window);
    complete();
}

}  // namespace orvo
