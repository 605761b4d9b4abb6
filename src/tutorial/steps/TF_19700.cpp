/*
 * Runs the inherited visitor step for villager 8_12, entering by Entry::Up.
 */
#include "tutorial/steps/TF_19700.h"

namespace orvo {

TF_19700::TF_19700() : VisitorStep("8_12", Entry::Up, true) {}

}  // namespace orvo
