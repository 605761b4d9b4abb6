#pragma once

#include <memory>

namespace orvo {

class ShopGuestView;

// The shop screens opened over the farm shown as a player's taps open them, for the demo tours: the
// map's own tap handler selects the first guest waiting in the line (its bar slides into the HUD's
// slot) or the shop (the shop window opens over the farm). Each logs a warning and opens nothing
// when the farm shown lacks what it needs.
class ShopScreens {
public:
    ShopScreens() = delete;

    // The front of the line; null when nobody stands in it.
    static std::shared_ptr<ShopGuestView> firstGuestInLine();
    // The camera on the line, from the first guest down the road; whether anyone stands in it.
    static bool showLine();
    // Whether a guest stood in the line to be tapped.
    static bool openFirstGuestBar();
    // Whether the farm has its shop to be tapped.
    static bool openShopWindow();
};

}  // namespace orvo
