/*
 * Passes index 1, the second animal when counting from zero.
 */
#include "tutorial/steps/TF_258.h"

namespace orvo {

void TF_258::beforeShowWords(CompFunc compFunc) { nameAndSpotlight(1, NAME, std::move(compFunc)); }

}  // namespace orvo
