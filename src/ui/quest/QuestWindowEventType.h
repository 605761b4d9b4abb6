#pragma once

namespace orvo {

// The events of the quest window's hints.
struct QuestWindowEventType {
    // A goal row's hint button was pressed (bubbling, from the row).
    static constexpr const char* HINT_TRIGGERED = "QuestWindowEventTypeHintTriggered";
    // The hint balloon's go button was pressed (not bubbling, on the balloon).
    static constexpr const char* HINT_GO_TRIGGERED = "QuestWindowEventTypeHintGoTriggered";
};

}  // namespace orvo
