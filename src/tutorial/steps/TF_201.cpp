/*
 * Runs the inherited seat step for index 0, counting from zero.
 */
#include "tutorial/steps/TF_201.h"

namespace orvo {

TF_201::TF_201() : CoopSeatStep(0) {}

}  // namespace orvo
