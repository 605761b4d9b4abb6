/*
 * Reaches the quest column through the HUD, checking each link on the way, so a missing HUD, panel
 * or grid gives a null cell or a skipped call. The cell found by firstCell is meant for
 * pointAtCellUntilQuestWindow, which accepts null.
 */
#include "tutorial/steps/QuestColumnStep.h"

#include "app/SuperManager.h"
#include "manager/QuestManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/gnb/GNBQuestPanel.h"
#include "ui/gnb/QuestLogSymbol.h"
#include "ui/quest/QuestWindow.h"

namespace orvo {

std::shared_ptr<QuestLogSymbol> QuestColumnStep::firstCell() {
    GNBContainer* hud = gnbContainer();
    const auto& column = hud ? hud->gnbQuestPanel() : nullptr;
    const auto& grid = column ? column->gridContainer() : nullptr;
    if (!grid || grid->symbols().empty()) return nullptr;
    // A first symbol that is not a QuestLogSymbol also gives null, and the step then completes as
    // on an empty column.
    return std::dynamic_pointer_cast<QuestLogSymbol>(grid->symbols().front());
}

void QuestColumnStep::makeColumnTouchable() {
    if (GNBContainer* hud = gnbContainer()) hud->setQuestPanelTouchable(true);
}

void QuestColumnStep::pointAtCellUntilQuestWindow(const std::shared_ptr<QuestLogSymbol>& cell) {
    if (!cell) {
        complete();
        return;
    }
    addTarget(cell);
    addEventOnWindowStart<QuestWindow>([this] { complete(); });
}

void QuestColumnStep::addNewQuests() { SuperManager::questManager().addNewQuests(); }

void QuestColumnStep::rebuildColumn() {
    GNBContainer* hud = gnbContainer();
    if (hud && hud->gnbQuestPanel()) hud->gnbQuestPanel()->showQuestSymbols();
}

}  // namespace orvo
