/*
 * Adds the quests first, so that the delayed rebuild finds them.
 */
#include "tutorial/steps/TF_112.h"

#include "ui/gnb/QuestLogSymbol.h"

namespace orvo {

void TF_112::beforeShowWords(CompFunc compFunc) {
    addNewQuests();
    // The callback captures only compFunc, not the step.
    delayCall(REBUILD_DELAY, [compFunc] {
        rebuildColumn();
        compFunc();
    });
}

void TF_112::afterShowWords() {
    makeColumnTouchable();
    pointAtCellUntilQuestWindow(firstCell());
}

}  // namespace orvo
