#include "tutorial/steps/TF_151.h"

#include "platform/display/Button.h"
#include "ui/npc/NpcWindow.h"

namespace orvo {

// Without an open window nothing could close one: the step completes at once.
void TF_151::afterShowWords() {
    auto window = getWindowByClass<NpcWindow>();
    if (!window) {
        complete();
        return;
    }
    if (window->closeBtn()) addTarget(window->closeBtn());
    addEventOnWindowClosed<NpcWindow>([this] { complete(); });
}

}  // namespace orvo
