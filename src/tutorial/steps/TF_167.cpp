/*
 * Gives the shared visit step its villager, 8_5; the base does the rest.
 */
#include "tutorial/steps/TF_167.h"

namespace orvo {

TF_167::TF_167() : NpcVisitStep("8_5", true) {}

}  // namespace orvo
