/*
 * Picks the panel's button for the base step and overrides nothing else.
 */
#include "tutorial/steps/TF_280.h"

#include "ui/shop/ShopGuestPanel.h"

namespace orvo {

std::shared_ptr<platform::Button> TF_280::buttonOf(const ShopGuestPanel& panel) const { return panel.skipBtn(); }

}  // namespace orvo
