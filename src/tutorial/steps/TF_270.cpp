/*
 * Gives the words' callback to the closing helper instead of calling it here.
 */
#include "tutorial/steps/TF_270.h"

namespace orvo {

void TF_270::beforeShowWords(CompFunc compFunc) { closeEveryWindow(std::move(compFunc)); }

}  // namespace orvo
