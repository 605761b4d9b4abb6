#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class QuestLogSymbol;

// The steps that teach the HUD's quest column: they point at its first cell (a completed quest if
// there is one, else the newest) and complete when the quest window that the cell's tap opens has
// started.
class QuestColumnStep : public TFunc {
protected:
    // The column's first cell; null without a HUD or on an empty column.
    static std::shared_ptr<QuestLogSymbol> firstCell();
    // The column takes touches again (the runner locked the HUD for the step).
    static void makeColumnTouchable();
    // Points at the cell and completes when the quest window has started; without a cell the step
    // completes at once, since nothing else on screen could open the window.
    void pointAtCellUntilQuestWindow(const std::shared_ptr<QuestLogSymbol>& cell);
    // The quests that have become available are given, and the column is built from them anew.
    static void addNewQuests();
    static void rebuildColumn();
};

}  // namespace orvo
