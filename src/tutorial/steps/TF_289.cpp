/*
 * Points at the wheel button if there is one but listens for the wheel window either way, so a
 * start brought about otherwise completes the step too.
 */
#include "tutorial/steps/TF_289.h"

#include "ui/npc/NpcWheelWindow.h"
#include "ui/npc/NpcWindow.h"

namespace orvo {

void TF_289::afterShowWords() {
    if (auto window = getWindowByClass<NpcWindow>(); window && window->wheelBtn()) addTarget(window->wheelBtn());
    addEventOnWindowStart<NpcWheelWindow>([this] { complete(); });
}

}  // namespace orvo
