#pragma once
#include "toolkit/display/StageSprite.h"

namespace orvo {

// The base of grid cells: the stage hooks of StageSprite, under the name the cells are known by.
class SymbolBase : public StageSprite {};

}  // namespace orvo
