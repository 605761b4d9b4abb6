#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayWindow.h"

namespace orvo {

class FactoryView;
class FactoryWindow;

// The production demo's picture of a factory's window: the window opened over the shown farm
// through the window manager, its first unlocked recipe selected, and the screen written once the
// slide-in and the card's growth have ended. The window stays open for the caller.
class FactoryScreenshot {
public:
    static constexpr double SETTLE_SECONDS = 1.0;
    static constexpr double FRAME_SECONDS = 0.02;

    // False (with a log line) when the window did not open or the picture could not be written.
    static bool take(platform::DisplayWindow& display, platform::Scheduler& juggler,
                     const std::shared_ptr<FactoryView>& factory, const std::filesystem::path& file);
    // The factory window on top of the game frame's windows, if one is open.
    static std::shared_ptr<FactoryWindow> topFactoryWindow();
    // Selects the window's first recipe that can be selected, so its card shows what it needs.
    static void selectFirstRecipe(FactoryWindow& window);

private:
    static void settle(platform::Scheduler& juggler);
};

}  // namespace orvo
