/*
 * Hides the game's root and covers the stage with a black notice asking for a restart.
 */
#include "ui/window/RestartNotice.h"

#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {
namespace {

constexpr std::uint32_t kScreenColor = 0x000000;
constexpr int kTextSize = 40;

}  // namespace

RestartNotice::RestartNotice(double width, double height, double scale) {
    addChild(std::make_shared<platform::Quad>(width, height, kScreenColor));
    // The letter size is cut to a whole number: a scale of 1.33 gives 53.
    addChild(DialogParts::makeText(width, height, TEXT, int(kTextSize * scale), DialogParts::WHITE));
}

void RestartNotice::showOver(platform::DisplayObjectContainer& root, double ratio) {
    root.setVisible(false);
    root.setTouchable(false);
    platform::Stage* stage = root.stage();
    if (!stage) {
        platform::logWarning("the game is hidden until the next start; there is no stage to say so on");
        return;
    }
    // The notice goes on the stage and not into the root, whose invisibility would hide it too.
    stage->addChild(std::make_shared<RestartNotice>(stage->stageWidth(), stage->stageHeight(), ratio));
}

}  // namespace orvo
