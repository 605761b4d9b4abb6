#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Point.h"

namespace orvo {

class IGnbContainer;

// The HUD's coin and diamond gauges shown inside a screen while it is open: lent, they leave their
// places in the HUD (their running tweens stopped) for the screen's; given back, they return to
// the same parent, depth and position, and the HUD is told. A HUD that draws both with one object
// lends it once.
class BorrowedHudGauges {
public:
    BorrowedHudGauges() = default;
    ~BorrowedHudGauges();
    BorrowedHudGauges(const BorrowedHudGauges&) = delete;
    BorrowedHudGauges& operator=(const BorrowedHudGauges&) = delete;

    // Moves the gauges into the screen at the two places; nothing without a HUD.
    void lend(IGnbContainer* hud, platform::DisplayObjectContainer& screen, platform::Point coinAt,
              platform::Point diaAt);
    // Puts every lent gauge back where it was; nothing when none is lent.
    void giveBack();
    bool isLent() const { return !lent_.empty(); }

private:
    struct Lent {
        std::shared_ptr<platform::DisplayObject> gauge;
        std::weak_ptr<platform::DisplayObjectContainer> parent;
        std::size_t index = 0;
        platform::Point position;
    };
    void take(platform::DisplayObject& gauge, platform::DisplayObjectContainer& screen, platform::Point at);

    std::vector<Lent> lent_;
};

}  // namespace orvo
