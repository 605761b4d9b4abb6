#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

// The plain container that screens build from.
class Sprite : public DisplayObjectContainer {};

}  // namespace platform
