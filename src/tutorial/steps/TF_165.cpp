/*
 * Gives the shared chest step its villager, chest and the offset {1, 0}.
 */
#include "tutorial/steps/TF_165.h"

namespace orvo {

TF_165::TF_165() : NpcChestStep("8_2", "91_3", {1, 0}, 1) {}

}  // namespace orvo
