#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace orvo {

// What a developer load leaves on the screen. The game underneath still runs in memory but is hidden,
// takes no touches and is no longer saved; the loaded game takes effect at the next start, which the
// notice asks for.
class RestartNotice : public platform::Sprite {
public:
    static constexpr const char* TEXT = "불러온 게임은 다음 시작부터 적용됩니다.\n게임을 끝내고 다시 시작하세요.";

    // A black screen of width x height with the text in the middle, its letters scale times the
    // usual size.
    RestartNotice(double width, double height, double scale);

    // Hides the root and puts the notice over the whole stage above it; ratio is the screen's scale.
    // Without a stage only the root is hidden.
    static void showOver(platform::DisplayObjectContainer& root, double ratio);
};

}  // namespace orvo
