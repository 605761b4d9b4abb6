#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace platform {
class Button;
}

namespace orvo {

class ShopGuestPanel;

// Works on the shop guest's detail bar in the HUD: points at one of its buttons and completes a
// second after a guest has left the line. The wait is heard once, so a guest leaving later
// completes nothing. Without the bar or its button the step completes at once.
class ShopGuestLeaveStep : public TFunc {
public:
    static constexpr double AFTER_LEAVING_SECONDS = 1;

    void afterShowWords() override;

protected:
    virtual std::shared_ptr<platform::Button> buttonOf(const ShopGuestPanel& panel) const = 0;
};

}  // namespace orvo
