/*
 * Opens a factory's window through the window manager, selects a recipe in it and saves the
 * display to a file. Game time is stepped by hand between these actions, so the whole sequence
 * runs inside one call to take, without waiting for the main loop. The opened window is not handed
 * back by the opening call here; it is looked up again among the game frame's windows.
 */
#include "demo/FactoryScreenshot.h"

#include "app/SuperManager.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/FactoryGridContainer.h"
#include "ui/factory/FactoryWindow.h"

namespace orvo {

// Walks the children from last to first, so of two open factory windows the one later in the list
// is returned.
std::shared_ptr<FactoryWindow> FactoryScreenshot::topFactoryWindow() {
    const auto& windows = SuperManager::gameFrame().windowContainer().children();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (auto window = std::dynamic_pointer_cast<FactoryWindow>(*it)) return window;
    }
    return nullptr;
}

void FactoryScreenshot::selectFirstRecipe(FactoryWindow& window) {
    auto* grid = window.factoryGridContainer();
    if (!grid) return;
    // Tries the symbols in order until a selection holds or the index runs past the last symbol:
    // if symbol 0 cannot be selected, symbol 1 is tried next. A grid that already has a selection
    // is left as it is.
    for (std::size_t i = 0; !grid->selectedSymbol() && grid->findSymbolByIdx(i); ++i) {
        grid->selectSymbol(grid->findSymbolByIdx(i));
    }
}

bool FactoryScreenshot::take(platform::DisplayWindow& display, platform::Scheduler& juggler,
                             const std::shared_ptr<FactoryView>& factory, const std::filesystem::path& file) {
    SuperManager::windowManager().openFactoryWindow(factory);
    settle(juggler);
    const auto window = topFactoryWindow();
    if (!window || !window->factoryGridContainer()) {
        platform::logError("the factory window did not open for its picture");
        return false;
    }
    selectFirstRecipe(*window);
    // The selection was made after the first settling, so the card needs a time of its own to
    // grow.
    settle(juggler);
    return display.saveScreenshot(file.string());
}

// The window's tweens run on the juggler, the farm's figures on the skeletal clock.
void FactoryScreenshot::settle(platform::Scheduler& juggler) {
    // About fifty steps of 0.02 s make up the second. Both clocks get the same step, so tweens and
    // figures stay together.
    for (double passed = 0; passed < SETTLE_SECONDS; passed += FRAME_SECONDS) {
        juggler.advanceTime(FRAME_SECONDS);
        platform::WorldClock::shared()->advanceTime(FRAME_SECONDS);
    }
}

}  // namespace orvo
