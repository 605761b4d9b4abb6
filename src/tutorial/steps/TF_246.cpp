/*
 * Pulls the camera out to scale 0.4 before the words and in to 1.5 after them; the second zoom's
 * callback is what completes the step.
 */
#include "tutorial/steps/TF_246.h"

namespace orvo {

void TF_246::beforeShowWords(CompFunc compFunc) { zoomTo({0, 300}, 0.4, 1, std::move(compFunc)); }

void TF_246::afterShowWords() {
    zoomToView(findViewByBlockKey("8_6"), 1.5, 2, [this] { complete(); });
}

}  // namespace orvo
