/*
 * Points at the quest window's close button and completes when a quest window closes, or at once
 * if none is open.
 */
#include "tutorial/steps/TF_132.h"

#include "platform/display/Button.h"
#include "ui/quest/QuestWindow.h"

namespace orvo {

void TF_132::afterShowWords() {
    auto window = getWindowByClass<QuestWindow>();
    if (!window) {
        complete();
        return;
    }
    addTarget(window->closeBtn());
    addEventOnWindowClosed<QuestWindow>([this] { complete(); });
}

}  // namespace orvo
