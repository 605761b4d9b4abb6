#pragma once

#include <cstdint>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/KeyboardEvent.h"

namespace platform {

// The root of the display tree: its coordinates are the logical screen pixels.
class Stage : public DisplayObjectContainer {
public:
    Stage(int stageWidth, int stageHeight, std::uint32_t color = 0x000000);

    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    void setStageSize(int w, int h);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }

    // The stage always covers the screen: a point on it with nothing above hits the stage itself.
    DisplayObject* hitTest(const Point& local) override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;

    // One frame of time: "enterFrame" to every listening object on the stage, the stage included.
    void advanceTime(double seconds);

private:
    int stageWidth_, stageHeight_;
    std::uint32_t color_;
};

}  // namespace platform
