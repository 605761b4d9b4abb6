/*
 * Holds the words back by handing their callback to a delayed call.
 */
#include "tutorial/steps/TF_295.h"

namespace orvo {

void TF_295::beforeShowWords(CompFunc compFunc) { delayCall(4, std::move(compFunc)); }

}  // namespace orvo
