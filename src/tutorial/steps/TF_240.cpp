/*
 * Hands villager 8_1 to the inherited helper choice step.
 */
#include "tutorial/steps/TF_240.h"

namespace orvo {

TF_240::TF_240() : CoopHelperChoiceStep("8_1") {}

}  // namespace orvo
