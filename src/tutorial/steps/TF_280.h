#pragma once

#include "tutorial/steps/ShopGuestLeaveStep.h"

namespace orvo {

// The shop guest's bar: points at its skip button ("스킵"), which sends the guest away unserved.
class TF_280 : public ShopGuestLeaveStep {
protected:
    std::shared_ptr<platform::Button> buttonOf(const ShopGuestPanel& panel) const override;
};

}  // namespace orvo
