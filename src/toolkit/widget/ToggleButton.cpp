#include "toolkit/widget/ToggleButton.h"

namespace orvo {

// The "on" button goes below the "off" one; only one of them is ever visible, so the order
// matters only for which one a screen finds first among the children.
ToggleButton::ToggleButton(bool isOn, std::shared_ptr<platform::DisplayObject> onBtn,
                           std::shared_ptr<platform::DisplayObject> offBtn)
    : isOn_(isOn), onBtn_(std::move(onBtn)), offBtn_(std::move(offBtn)) {
    if (onBtn_) addChild(onBtn_);
    if (offBtn_) addChild(offBtn_);
    showState();
}

void ToggleButton::toggle() {
    isOn_ = !isOn_;
    showState();
}

void ToggleButton::showState() {
    if (onBtn_) onBtn_->setVisible(isOn_);
    if (offBtn_) offBtn_->setVisible(!isOn_);
}

}  // namespace orvo
