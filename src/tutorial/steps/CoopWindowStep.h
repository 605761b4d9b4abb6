#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class CoopWindow;

// The co-op building's teaching steps that work in its open window. A step resumed after a restart
// finds no window there and completes at once: nothing on screen could open it again while only the
// tap target takes touches.
class CoopWindowStep : public TFunc {
protected:
    // The open co-op window; when there is none the step has completed.
    std::shared_ptr<CoopWindow> openCoopWindowOrComplete();
};

}  // namespace orvo
