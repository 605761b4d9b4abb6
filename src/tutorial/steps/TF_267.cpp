/*
 * Leaves the wait and the completion to the helper that TF_276 uses too.
 */
#include "tutorial/steps/TF_267.h"

namespace orvo {

void TF_267::afterShowWords() { completeOnceWindowsClosed(); }

}  // namespace orvo
