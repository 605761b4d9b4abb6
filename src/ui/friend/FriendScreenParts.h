#pragma once

#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace orvo {

// What the friends screen and the invitation window build alike: their labelled buttons, the
// friends' name labels and the notice shown where Facebook is missing.
class FriendScreenParts {
public:
    FriendScreenParts() = delete;

    static constexpr int NAME_SIZE = 24;
    static constexpr std::uint32_t NAME_COLOR = 0x333333;
    static constexpr int NOTICE_SIZE = 30;
    static constexpr const char* NO_FACEBOOK_TEXT = "이 기기에서는 페이스북을 사용할 수 없습니다.";

    // A back of the main atlas stretched to width x height, its rounded corners kept; null (with a
    // warning) while the atlas lacks it.
    static std::shared_ptr<platform::Image> stretchedBack(const std::string& name, double width, double height);
    // The standard labelled button, whose label shrinks to the button where the text is long.
    static std::shared_ptr<platform::Button> button(int width, int height, const std::string& text);
    // A friend's name (already plain text), centred in its box, shrunk to fit it.
    static std::shared_ptr<platform::TextField> nameLabel(double width, double height, const std::string& name);
    // The notice that this device has no Facebook, centred in the box.
    static std::shared_ptr<platform::TextField> noFacebookNotice(double width, double height);
};

}  // namespace orvo
