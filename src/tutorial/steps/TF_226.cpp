/*
 * Sets up the inherited visit step for villager 8_2.
 */
#include "tutorial/steps/TF_226.h"

namespace orvo {

TF_226::TF_226() : NpcVisitStep("8_2", true) {}

}  // namespace orvo
