#pragma once

namespace orvo {

// Between a machine's card and the machine list.
struct GachaWindowEventType {
    // The card's "시작", bubbling from the card; the list opens the machine's draw screen.
    static constexpr const char* START = "GachaWindowEventTypeStart";
};

}  // namespace orvo
