/*
 * Runs the shared visitor step for villager 8_10, coming in by Entry::Up.
 */
#include "tutorial/steps/TF_15000.h"

namespace orvo {

TF_15000::TF_15000() : VisitorStep("8_10", Entry::Up, true) {}

}  // namespace orvo
