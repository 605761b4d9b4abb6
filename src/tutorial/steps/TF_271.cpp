/*
 * Fixes the wheel's result and then follows its two spin events; without a wheel or its button no
 * spin could be asked for, so the step completes.
 */
#include "tutorial/steps/TF_271.h"

#include "ui/npc/NpcWheelWindow.h"

namespace orvo {

void TF_271::afterShowWords() {
    auto wheel = getWindowByClass<NpcWheelWindow>();
    if (!wheel || !wheel->spinBtn()) {
        complete();
        return;
    }
    addTarget(wheel->spinBtn());
    // Prizes are counted from zero, so 3 is the fourth.
    wheel->setRan(FORCED_PRIZE);
    waitFor(wheel, NpcWheelWindow::SPIN_START, {}, [this](platform::Event&) { removeTarget(); });
    waitFor(wheel, NpcWheelWindow::SPIN_COMPLETE, {}, [this](platform::Event&) { complete(); });
}

}  // namespace orvo
