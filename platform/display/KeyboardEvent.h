#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace platform {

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

}  // namespace platform
