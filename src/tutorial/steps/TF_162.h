#pragma once

#include "tutorial/steps/TF_70.h"

namespace orvo {

// Another building's repair, as the house's: the words wait for the repair panel, then the player
// presses its repair button.
class TF_162 : public TF_70 {};

}  // namespace orvo
