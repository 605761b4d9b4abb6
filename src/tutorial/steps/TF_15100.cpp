/*
 * Gives the shared visitor step its villager, 8_14, and its entry side.
 */
#include "tutorial/steps/TF_15100.h"

namespace orvo {

TF_15100::TF_15100() : VisitorStep("8_14", Entry::Up, true) {}

}  // namespace orvo
