/*
 * Hands the words' callback to the walk-in, so the words depend on it.
 */
#include "tutorial/steps/TF_247.h"

namespace orvo {

void TF_247::beforeShowWords(CompFunc compFunc) { enterNpc("8_6", 1, std::move(compFunc)); }

}  // namespace orvo
