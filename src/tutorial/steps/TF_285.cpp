/*
 * Joins the zoom of TF_277 to the window wait of TF_268, leaving the villager's order as it is.
 */
#include "tutorial/steps/TF_285.h"

namespace orvo {

void TF_285::beforeShowWords(CompFunc compFunc) { zoomToVillager(std::move(compFunc)); }

void TF_285::afterShowWords() { pointAndWaitForNpcWindow(findViewByBlockKey(VILLAGER_KEY)); }

}  // namespace orvo
