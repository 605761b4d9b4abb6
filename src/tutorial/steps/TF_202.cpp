/*
 * Hands villager 8_4 to the inherited helper choice step.
 */
#include "tutorial/steps/TF_202.h"

namespace orvo {

TF_202::TF_202() : CoopHelperChoiceStep("8_4") {}

}  // namespace orvo
