/*
 * Gives the root of the tree a fixed logical size, which hit tests and bounds use whatever the
 * children cover, and hands each frame's time down the tree.
 */
#include "platform/display/Stage.h"

#include <vector>

namespace platform {

Stage::Stage(int stageWidth, int stageHeight, std::uint32_t color)
    : stageWidth_(stageWidth), stageHeight_(stageHeight), color_(color) {}

void Stage::setStageSize(int w, int h) {
    stageWidth_ = w;
    stageHeight_ = h;
}

DisplayObject* Stage::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return Rectangle(0, 0, stageWidth_, stageHeight_).contains(local) ? this : nullptr;
}

Rectangle Stage::getBounds(const DisplayObject* targetSpace) const {
    return boundsOfLocalRect({0, 0, double(stageWidth_), double(stageHeight_)}, targetSpace);
}

void Stage::advanceTime(double seconds) {
    std::vector<ChildPtr> objects;
    // The objects are gathered before the first dispatch, so a listener that adds or removes
    // children does not disturb this loop; a newly added object waits for the next frame.
    collectSubtree(objects);
    EnterFrameEvent event(seconds);
    for (const auto& object : objects) {
        // An object removed by an earlier listener of this frame no longer gets the frame.
        if (object->hasEventListener(EnterFrameEvent::kType) && object->stage() == this) object->dispatchEvent(event);
    }
}

}  // namespace platform
