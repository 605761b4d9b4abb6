/*
 * The words' callback travels with the camera move instead of being called here.
 */
#include "tutorial/steps/TF_100626.h"

namespace orvo {

void TF_100626::beforeShowWords(CompFunc compFunc) { zoomToView(findViewByBlockKey("8_1"), 1, 1, std::move(compFunc)); }

}  // namespace orvo
