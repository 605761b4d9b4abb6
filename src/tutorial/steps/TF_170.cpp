/*
 * Runs the shared visit step for villager 8_11, with the flag false.
 */
#include "tutorial/steps/TF_170.h"

namespace orvo {

TF_170::TF_170() : NpcVisitStep("8_11", false) {}

}  // namespace orvo
