#pragma once

#include <any>
#include <string>

#include "platform/core/Event.h"

namespace orvo {

// The shop window's events about one of its cards. The window sends a card's guest away on "skip"
// from that card; nothing in the game sends either event, the cards send their guests away
// themselves.
class ShopWindowEvent : public platform::Event {
public:
    static constexpr const char* SOLD = "sold";
    static constexpr const char* SKIP = "skip";

    explicit ShopWindowEvent(std::string type, bool bubbles = false, std::any data = {})
        : platform::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace orvo
