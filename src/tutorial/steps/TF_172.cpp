/*
 * Sets up the inherited visit step for villager 8_7.
 */
#include "tutorial/steps/TF_172.h"

namespace orvo {

TF_172::TF_172() : NpcVisitStep("8_7", true) {}

}  // namespace orvo
