/*
 * Sets up VisitorStep for this villager and adds no behaviour.
 */
#include "tutorial/steps/TF_1040.h"

namespace orvo {

TF_1040::TF_1040() : VisitorStep("8_10", Entry::BesideDown, false) {}

}  // namespace orvo
