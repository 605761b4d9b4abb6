/*
 * Runs the inherited seat step for index 1, counting from zero.
 */
#include "tutorial/steps/TF_238.h"

namespace orvo {

TF_238::TF_238() : CoopSeatStep(1) {}

}  // namespace orvo
