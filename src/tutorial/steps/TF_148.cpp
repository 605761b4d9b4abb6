/*
 * Turns the gain check off before the shared panel work starts, and back on in onDone, just before
 * completing.
 */
#include "tutorial/steps/TF_148.h"

#include "ui/panel/AnimalGatherPanel.h"

namespace orvo {

void TF_148::afterShowWords() {
    setSkipGainCheck(true);
    PanelWorkStep::afterShowWords();
}

std::shared_ptr<DragSymbolPanel> TF_148::findPanel() const { return getPanelByClass<AnimalGatherPanel>(); }

// A cow with 3 products keeps the step going; one with 4 no longer counts.
bool TF_148::isDone() const { return findGatherAnimalView(COW_KEY, GATHERED_ENOUGH) == nullptr; }

void TF_148::onDone() {
    setSkipGainCheck(false);
    complete();
}

}  // namespace orvo
