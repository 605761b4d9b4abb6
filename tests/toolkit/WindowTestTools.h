#pragma once
#include <memory>
#include <vector>
#include "ToolkitTestFrame.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"
#include "ui/window/Window.h"

namespace orvo::test {

// What window tests do on the test screen: press as a finger would and read the window stack.
struct WindowTestTools {
    // A press and release at (x, y) of the stage.
    static void tapAt(ToolkitTestFrame& frame, double x, double y) {
        frame.touches.injectTouch(1, platform::TouchPhase::Began, x, y);
        frame.touches.injectTouch(1, platform::TouchPhase::Ended, x, y);
    }
    // A press and release at the middle of the object.
    static void tap(ToolkitTestFrame& frame, const platform::DisplayObject& target) {
        const auto bounds = target.getBounds(frame.stage.get());
        tapAt(frame, bounds.x + bounds.width * 0.5, bounds.y + bounds.height * 0.5);
    }
    // The windows on the layer, bottom first (the backdrops left out).
    static std::vector<std::shared_ptr<Window>> windowsOn(const ToolkitTestFrame& frame) {
        std::vector<std::shared_ptr<Window>> found;
        for (const auto& child : frame.layer->children())
            if (auto window = std::dynamic_pointer_cast<Window>(child)) found.push_back(window);
        return found;
    }
    // The top window when it is a W.
    template <typename W>
    static std::shared_ptr<W> topWindowAs(const ToolkitTestFrame& frame) {
        auto open = windowsOn(frame);
        return open.empty() ? nullptr : std::dynamic_pointer_cast<W>(open.back());
    }
};

}  // namespace orvo::test
