#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

// Sent every frame to every object on the stage that listens for it, and to the stage itself.
class EnterFrameEvent : public Event {
public:
    static constexpr const char* kType = "enterFrame";
    explicit EnterFrameEvent(double passedTime) : Event(kType, false, passedTime), passedTime_(passedTime) {}
    double passedTime() const { return passedTime_; }

private:
    double passedTime_;
};

// "keyDown" / "keyUp" on the stage. Key codes are SDL key codes (letters are their lower-case
// characters, so 'a' compares as expected).
class KeyboardEvent : public Event {
public:
    static constexpr const char* kKeyDown = "keyDown";
    static constexpr const char* kKeyUp = "keyUp";
    KeyboardEvent(const std::string& type, std::int32_t keyCode, bool ctrl = false, bool shift = false)
        : Event(type, false, keyCode), keyCode_(keyCode), ctrl_(ctrl), shift_(shift) {}
    std::int32_t keyCode() const { return keyCode_; }
    bool ctrlKey() const { return ctrl_; }
    bool shiftKey() const { return shift_; }

private:
    std::int32_t keyCode_;
    bool ctrl_, shift_;
};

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
