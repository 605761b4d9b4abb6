/*
 * Passes the words' callback to the inherited camera move, then opens the building.
 */
#include "tutorial/steps/TF_1020617.h"

namespace orvo {

void TF_1020617::beforeShowWords(CompFunc compFunc) { zoomToConstruction(std::move(compFunc)); }

void TF_1020617::afterShowWords() { openFinishedBuilding(); }

}  // namespace orvo
