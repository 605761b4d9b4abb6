/*
 * Supplies the feed panel and the done test, which holds once no hungry chicken is found.
 */
#include "tutorial/steps/TF_48.h"

#include "ui/panel/AnimalFeedPanel.h"

namespace orvo {

std::shared_ptr<DragSymbolPanel> TF_48::findPanel() const { return getPanelByClass<AnimalFeedPanel>(); }

bool TF_48::isDone() const { return findHungryAnimalView(CHICKEN_KEY) == nullptr; }

}  // namespace orvo
