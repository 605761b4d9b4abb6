#pragma once
#include <memory>
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"

namespace orvo {

// What the toolkit reads of the game's frame: the root, the window layer, the logical screen and
// the shared animation scheduler. The game manager provides it; tests provide a small one.
class IGameFrame {
public:
    virtual ~IGameFrame() = default;

    // The root display object; game-wide events are dispatched on it.
    virtual platform::DisplayObjectContainer& main() = 0;
    // The layer above the HUD that only the window manager fills.
    virtual platform::DisplayObjectContainer& windowContainer() = 0;
    // The logical screen: always 1280 wide, as high as the viewport's aspect gives.
    virtual unsigned gameWidth() const = 0;
    virtual unsigned gameHeight() const = 0;
    virtual platform::Scheduler& juggler() = 0;
    // Started with --developer: the developer tools may open.
    virtual bool isDeveloperRun() const = 0;
};

}  // namespace orvo
