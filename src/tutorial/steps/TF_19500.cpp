/*
 * Runs the inherited visitor step for villager 8_20, entering by Entry::Up.
 */
#include "tutorial/steps/TF_19500.h"

namespace orvo {

TF_19500::TF_19500() : VisitorStep("8_20", Entry::Up, true) {}

}  // namespace orvo
