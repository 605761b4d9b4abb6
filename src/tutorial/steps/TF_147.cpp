/*
 * Picks the cow to point at and names the gather panel as the one to wait for.
 */
#include "tutorial/steps/TF_147.h"

#include "ui/panel/AnimalGatherPanel.h"

namespace orvo {

std::shared_ptr<AnimalView> TF_147::findAnimal() const { return findGatherAnimalView(COW_KEY, GATHERED_ENOUGH); }

TFunc::PanelTest TF_147::isAwaitedPanel() const { return isPanel<AnimalGatherPanel>(); }

}  // namespace orvo
