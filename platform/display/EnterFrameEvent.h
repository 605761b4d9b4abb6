#pragma once

#include "platform/core/Event.h"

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

}  // namespace platform
