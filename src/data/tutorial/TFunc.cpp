/*
 * Lets a plain step pass straight through: the words follow at once, and after them the tutorial
 * manager completes the step.
 */
#include "data/tutorial/TFunc.h"

#include "app/SuperManager.h"
#include "manager/TutorialManager.h"

namespace orvo {

void TFunc::beforeShowWords(CompFunc compFunc) {
    // The default argument is an empty function, and calling one throws.
    if (compFunc) compFunc();
}

void TFunc::afterShowWords() { complete(); }

void TFunc::complete() { SuperManager::tutorialManager().complete(); }

}  // namespace orvo
