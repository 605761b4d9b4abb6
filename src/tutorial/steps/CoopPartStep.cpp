/*
 * Points at the part before handing on, so the arrow is set before the words; a null part only
 * skips the arrow.
 */
#include "tutorial/steps/CoopPartStep.h"

#include "manager/TutorialManager.h"
#include "ui/coop/CoopWindow.h"

namespace orvo {

void CoopPartStep::beforeShowWords(CompFunc compFunc) {
    auto window = openCoopWindowOrComplete();
    if (!window) return;
    if (auto part = part_(*window)) tutorialManager().showTarget(part);
    if (compFunc) compFunc();
}

}  // namespace orvo
