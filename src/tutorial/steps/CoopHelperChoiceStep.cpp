/*
 * Makes the card found by npcKey_ the tap target, or completes at once when picker, grid or card
 * is missing.
 */
#include "tutorial/steps/CoopHelperChoiceStep.h"

#include "toolkit/ui/GridContainer.h"
#include "ui/npc/NpcSelectWindow.h"

namespace orvo {

void CoopHelperChoiceStep::afterShowWords() {
    auto window = getWindowByClass<NpcSelectWindow>();
    // The conditional yields a temporary, whose life the const reference extends to the end of the
    // function.
    const auto& grid = window ? window->gridContainer() : nullptr;
    GridSymbol* card = grid ? grid->getSymbolByKey(npcKey_) : nullptr;
    if (!card) {
        complete();
        return;
    }
    addTarget(card->shared_from_this());
    addCompleteOnWindowClosed(window);
}

}  // namespace orvo
