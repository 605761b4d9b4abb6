/*
 * Only the constructor's arguments are given here; VisitorStep does the rest.
 */
#include "tutorial/steps/TF_10394.h"

namespace orvo {

TF_10394::TF_10394() : VisitorStep("8_14", Entry::BesideDown, true) {}

}  // namespace orvo
