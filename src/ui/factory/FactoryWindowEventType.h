#pragma once

namespace orvo {

// The events of the factory window and its recipe cards. The tutorial waits for the window's own.
class FactoryWindowEventType {
public:
    FactoryWindowEventType() = delete;

    // A card's make button, bubbling; the window queues the card's recipe and stops it.
    static constexpr const char* MAKE = "FactoryWindowEventTypeMake";
    // The window, bubbling, after a job with a duration was queued.
    static constexpr const char* QUEUED = "FactoryWindowEventQueued";
    // The window, after the running job was finished with coupons.
    static constexpr const char* SKIP = "FactoryWindowEventTypeSkip";
    // The window, after a slot was bought.
    static constexpr const char* ADD_SLOT = "FactoryWindowEventTypeAddSlot";
    // The window's tick, when the job its running slot showed has finished.
    static constexpr const char* RECIPE_COMPLETE = "FactoryWindowEventTypeRecipeComplete";
    // The window, when a tap on the recipe list selected an unlocked card.
    static constexpr const char* RECIPE_SELECTED = "FactoryWindowEventTypeRecipeSelected";
};

}  // namespace orvo
