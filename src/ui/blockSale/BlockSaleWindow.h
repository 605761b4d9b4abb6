#pragma once

#include "ui/window/Window.h"

namespace orvo {

// The build shop. It hides itself and its backdrop while the player places what was bought, and the
// game manager shows both again when the placement is cancelled.
//
// To be filled with the build shop: its tabs, its offers with their price tiers, and the purchase that
// starts the placement (build of GameManager).
class BlockSaleWindow : public Window {
public:
    using Window::Window;
};

}  // namespace orvo
