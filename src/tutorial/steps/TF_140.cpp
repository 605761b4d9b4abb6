/*
 * Adds the new quests before rebuilding the column, then points at its first cell.
 */
#include "tutorial/steps/TF_140.h"

#include "ui/gnb/QuestLogSymbol.h"

namespace orvo {

void TF_140::afterShowWords() {
    addNewQuests();
    rebuildColumn();
    makeColumnTouchable();
    pointAtCellUntilQuestWindow(firstCell());
}

}  // namespace orvo
