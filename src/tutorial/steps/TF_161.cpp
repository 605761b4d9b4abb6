/*
 * Gives the shared visit step its villager, 8_3; the base does the rest.
 */
#include "tutorial/steps/TF_161.h"

namespace orvo {

TF_161::TF_161() : NpcVisitStep("8_3", true) {}

}  // namespace orvo
