/*
 * Supplies the gather panel and the done test, which holds once no chicken below the gathering
 * limit is found.
 */
#include "tutorial/steps/TF_50.h"

#include "ui/panel/AnimalGatherPanel.h"

namespace orvo {

std::shared_ptr<DragSymbolPanel> TF_50::findPanel() const { return getPanelByClass<AnimalGatherPanel>(); }

bool TF_50::isDone() const { return findGatherAnimalView(CHICKEN_KEY, GATHERED_ENOUGH) == nullptr; }

}  // namespace orvo
