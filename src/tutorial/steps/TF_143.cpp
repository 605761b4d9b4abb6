/*
 * Makes the column touchable, then points at its first cell until a quest window opens.
 */
#include "tutorial/steps/TF_143.h"

#include "ui/gnb/QuestLogSymbol.h"

namespace orvo {

void TF_143::afterShowWords() {
    makeColumnTouchable();
    pointAtCellUntilQuestWindow(firstCell());
}

}  // namespace orvo
