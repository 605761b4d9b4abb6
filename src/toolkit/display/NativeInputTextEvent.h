#pragma once

#include <string>

#include "platform/core/Event.h"

namespace orvo {

// Sent by NativeInputText when it has closed, with the text the field held then. Does not bubble.
class NativeInputTextEvent : public platform::Event {
public:
    static constexpr const char* REMOVED = "NativeInputTextEventRemoved";

    NativeInputTextEvent(std::string type, std::string text)
        : platform::Event(std::move(type), false), text_(std::move(text)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace orvo
