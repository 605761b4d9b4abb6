/*
 * Passes index 0, as the ranch's animals are counted from zero.
 */
#include "tutorial/steps/TF_257.h"

namespace orvo {

void TF_257::beforeShowWords(CompFunc compFunc) { nameAndSpotlight(0, NAME, std::move(compFunc)); }

}  // namespace orvo
