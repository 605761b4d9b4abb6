/*
 * Picks a hungry chicken to point at and names the feed panel as the one awaited.
 */
#include "tutorial/steps/TF_153.h"

#include "ui/panel/AnimalFeedPanel.h"

namespace orvo {

std::shared_ptr<AnimalView> TF_153::findAnimal() const { return findHungryAnimalView(CHICKEN_KEY); }

TFunc::PanelTest TF_153::isAwaitedPanel() const { return isPanel<AnimalFeedPanel>(); }

}  // namespace orvo
