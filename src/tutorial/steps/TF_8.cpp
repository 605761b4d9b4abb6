/*
 * Supplies the chicken to point at, one below the gathering limit, and the test for the gather
 * panel.
 */
#include "tutorial/steps/TF_8.h"

#include "ui/panel/AnimalGatherPanel.h"

namespace orvo {

std::shared_ptr<AnimalView> TF_8::findAnimal() const { return findGatherAnimalView(CHICKEN_KEY, GATHERED_ENOUGH); }

TFunc::PanelTest TF_8::isAwaitedPanel() const { return isPanel<AnimalGatherPanel>(); }

}  // namespace orvo
