/*
 * Works only after the words, through the same helper as TF_267.
 */
#include "tutorial/steps/TF_276.h"

namespace orvo {

void TF_276::afterShowWords() { completeOnceWindowsClosed(); }

}  // namespace orvo
