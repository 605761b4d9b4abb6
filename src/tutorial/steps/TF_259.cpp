/*
 * Passes index 2, the third animal when counting from zero.
 */
#include "tutorial/steps/TF_259.h"

namespace orvo {

void TF_259::beforeShowWords(CompFunc compFunc) { nameAndSpotlight(2, NAME, std::move(compFunc)); }

}  // namespace orvo
