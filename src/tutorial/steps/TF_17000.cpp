/*
 * Runs the inherited visitor step for villager 8_8, entering by Entry::Up.
 */
#include "tutorial/steps/TF_17000.h"

namespace orvo {

TF_17000::TF_17000() : VisitorStep("8_8", Entry::Up, true) {}

}  // namespace orvo
