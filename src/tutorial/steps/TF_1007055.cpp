/*
 * After the words, the step's end is left wholly to completeOnceWindowsClosed().
 */
#include "tutorial/steps/TF_1007055.h"

namespace orvo {

void TF_1007055::afterShowWords() { completeOnceWindowsClosed(); }

}  // namespace orvo
