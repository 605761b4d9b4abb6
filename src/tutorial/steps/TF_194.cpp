/*
 * Runs the inherited preset selection step on preset 16_725.
 */
#include "tutorial/steps/TF_194.h"

namespace orvo {

TF_194::TF_194() : PresetSelectStep("16_725") {}

}  // namespace orvo
