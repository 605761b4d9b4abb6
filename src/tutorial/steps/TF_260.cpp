/*
 * Lets the spotlight follow the zoom before the words, and removes the guide arrow before
 * completing so that it does not outlast the step.
 */
#include "tutorial/steps/TF_260.h"

#include "manager/UIManager.h"

namespace orvo {

void TF_260::beforeShowWords(CompFunc compFunc) { spotlightAfterZoom(ranchAnimal(LAST), std::move(compFunc)); }

void TF_260::afterShowWords() {
    uiManager().removeGuideArrow();
    complete();
}

}  // namespace orvo
