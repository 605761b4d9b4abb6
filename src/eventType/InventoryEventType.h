#pragma once

namespace orvo {

// The inventory's event: sent after goods, coins or diamonds changed, on the root (not bubbling) or
// bubbling from a screen's cell; the game manager refreshes the HUD, the guests' orders and the
// quests on it.
struct InventoryEventType {
    static constexpr const char* CHANGE = "InventoryEventTypeChange";
};

}  // namespace orvo
