/*
 * Runs the shared visitor step for villager 8_19, coming in by Entry::Up.
 */
#include "tutorial/steps/TF_16000.h"

namespace orvo {

TF_16000::TF_16000() : VisitorStep("8_19", Entry::Up, true) {}

}  // namespace orvo
