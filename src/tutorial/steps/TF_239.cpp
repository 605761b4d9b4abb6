/*
 * Runs the inherited seat step for index 2, counting from zero.
 */
#include "tutorial/steps/TF_239.h"

namespace orvo {

TF_239::TF_239() : CoopSeatStep(2) {}

}  // namespace orvo
