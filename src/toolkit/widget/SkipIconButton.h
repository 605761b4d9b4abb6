#pragma once
#include <memory>
#include <string>
#include "platform/display/Button.h"
#include "platform/display/Image.h"

namespace orvo {

// The diamond-skip button: a large white label and the diamond picture of the main atlas on its
// left part, 80 % of the button's height. Without that picture the button still works, iconless.
class SkipIconButton : public platform::Button {
public:
    static constexpr const char* kIconName = "skipWithDiaBtn";

    SkipIconButton(std::shared_ptr<platform::Texture> upState, std::string text = {},
                   std::shared_ptr<platform::Texture> downState = nullptr,
                   std::shared_ptr<platform::Texture> overState = nullptr,
                   std::shared_ptr<platform::Texture> disabledState = nullptr);

    // The diamond picture; null when the main atlas has none.
    const std::shared_ptr<platform::Image>& icon() const { return icon_; }

    // The missing picture is reported once a run; a test starts a run of its own. Tests only.
    static void resetForTests();

private:
    void addIcon();
    static bool& missingIconReported();

    std::shared_ptr<platform::Image> icon_;
};

}  // namespace orvo
