#pragma once
#include <memory>
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

namespace orvo {

// An on/off pair of buttons of which exactly one is visible. It listens to nothing itself: the
// buttons' triggers bubble through it, and the screen that owns it hears them on the toggle and
// calls toggle().
class ToggleButton : public platform::Sprite {
public:
    ToggleButton(bool isOn, std::shared_ptr<platform::DisplayObject> onBtn,
                 std::shared_ptr<platform::DisplayObject> offBtn);

    bool isOn() const { return isOn_; }
    void toggle();

    const std::shared_ptr<platform::DisplayObject>& onBtn() const { return onBtn_; }
    const std::shared_ptr<platform::DisplayObject>& offBtn() const { return offBtn_; }

private:
    void showState();

    bool isOn_;
    std::shared_ptr<platform::DisplayObject> onBtn_;
    std::shared_ptr<platform::DisplayObject> offBtn_;
};

}  // namespace orvo
