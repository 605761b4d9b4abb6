/*
 * Supplies the panel's OK button as the one ShopGuestLeaveStep asks for.
 */
#include "tutorial/steps/TF_90.h"

#include "ui/shop/ShopGuestPanel.h"

namespace orvo {

std::shared_ptr<platform::Button> TF_90::buttonOf(const ShopGuestPanel& panel) const { return panel.okBtn(); }

}  // namespace orvo
