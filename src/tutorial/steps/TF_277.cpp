/*
 * Hands the words' callback to the inherited zoom, which TF_285 shares.
 */
#include "tutorial/steps/TF_277.h"

namespace orvo {

void TF_277::beforeShowWords(CompFunc compFunc) { zoomToVillager(std::move(compFunc)); }

}  // namespace orvo
