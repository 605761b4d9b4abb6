/*
 * Moves the camera and passes on the callback that brings the words.
 */
#include "tutorial/steps/TF_292.h"

namespace orvo {

void TF_292::beforeShowWords(CompFunc compFunc) { zoomTo({0, 300}, 0.7, 1, std::move(compFunc)); }

}  // namespace orvo
