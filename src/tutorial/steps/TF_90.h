#pragma once

#include "tutorial/steps/ShopGuestLeaveStep.h"

namespace orvo {

// The shop guest's bar: points at its OK button ("확인"), which serves the guest and sends it away.
class TF_90 : public ShopGuestLeaveStep {
protected:
    std::shared_ptr<platform::Button> buttonOf(const ShopGuestPanel& panel) const override;
};

}  // namespace orvo
