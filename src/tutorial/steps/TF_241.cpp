/*
 * Hands villager 8_5 to the inherited helper choice step.
 */
#include "tutorial/steps/TF_241.h"

namespace orvo {

TF_241::TF_241() : CoopHelperChoiceStep("8_5") {}

}  // namespace orvo
