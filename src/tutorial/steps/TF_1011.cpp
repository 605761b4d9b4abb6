/*
 * Joins two inherited actions: the camera move carries the words' callback, and the building opens
 * afterwards.
 */
#include "tutorial/steps/TF_1011.h"

namespace orvo {

void TF_1011::beforeShowWords(CompFunc compFunc) { zoomToConstruction(std::move(compFunc)); }

void TF_1011::afterShowWords() { openFinishedBuilding(); }

}  // namespace orvo
