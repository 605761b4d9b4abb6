/*
 * Keeps the first quest cell weakly across the words, so both phases concern the same cell.
 */
#include "tutorial/steps/TF_117.h"

#include "ui/gnb/QuestLogSymbol.h"

namespace orvo {

void TF_117::beforeShowWords(CompFunc compFunc) {
    makeColumnTouchable();
    auto cell = firstCell();
    cell_ = cell;
    if (!cell) {
        compFunc();
        return;
    }
    // The tip comes up first; the words follow after WORDS_DELAY.
    cell->showEnoughQuestTip();
    delayCall(WORDS_DELAY, compFunc);
}

void TF_117::afterShowWords() { pointAtCellUntilQuestWindow(cell_.lock()); }

}  // namespace orvo
