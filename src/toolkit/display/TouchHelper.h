#pragma once
#include <functional>
#include <memory>
#include "platform/display/DisplayObject.h"

namespace orvo {

// One-shot hooks on the next touch that ends anywhere on the game's root.
class TouchHelper {
public:
    explicit TouchHelper(std::weak_ptr<platform::DisplayObject> root) : root_(std::move(root)) {}

    // Touches stopped on their way up (buttons, lists) never reach the root and do not count.
    void addStageTapEvent(std::function<void()> tapFunc);

private:
    std::weak_ptr<platform::DisplayObject> root_;
};

}  // namespace orvo
