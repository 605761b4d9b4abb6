#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "helper/LifetimeToken.h"

namespace platform {
class Sprite;
}

namespace orvo {

class TouchManager;

// The developers' keyboard shortcuts: screens opened at once, the HUD poked, a remote save forced,
// debug overlays shown. The service locator holds the one instance. The game manager hands it the
// key releases of developer runs; applykeyUp itself does nothing in any other run, so no player
// reaches a shortcut.
//
// Key codes are the game's own: the digits are their characters' codes (48 to 57) and Home is 36.
class KeyboardManager {
public:
    static constexpr std::int32_t KEY_0 = 48;
    static constexpr std::int32_t KEY_1 = 49;
    static constexpr std::int32_t KEY_2 = 50;
    static constexpr std::int32_t KEY_3 = 51;
    static constexpr std::int32_t KEY_4 = 52;
    static constexpr std::int32_t KEY_5 = 53;
    static constexpr std::int32_t KEY_6 = 54;
    static constexpr std::int32_t KEY_7 = 55;
    static constexpr std::int32_t KEY_8 = 56;
    static constexpr std::int32_t KEY_9 = 57;
    static constexpr std::int32_t HOME = 36;
    // Keys 5 and 6 raise the shown coin and diamond gauges by this much.
    static constexpr std::int64_t GAGE_STEP = 1000;
    // Key 3 shows the level-up window of this level record.
    static constexpr int LEVEL_UP_ID = 10;
    // Key 8 shows the HUD's atlas at this scale.
    static constexpr double ATLAS_SCALE = 0.25;
    // Key 9 lists the views of this block.
    static constexpr const char* LISTED_BLOCK_KEY = "11_1";

    KeyboardManager();
    ~KeyboardManager();
    KeyboardManager(const KeyboardManager&) = delete;
    KeyboardManager& operator=(const KeyboardManager&) = delete;

    // The game's code of a key the platform reports (the platform names Home otherwise).
    static std::int32_t gameKeyCode(std::int32_t platformKeyCode);

    // Runs the shortcut of a released key; other keys, and any key outside a developer run, do nothing.
    void applykeyUp(std::int32_t keyCode);
    // Opens the map's debug overlay on the root, or closes the one shown.
    void toggleMapDebug();

    // What keys 7 and 0 run: the game manager's remote save, success and failure showing nothing.
    void setRemoteSave(std::function<void()> remoteSave) { remoteSave_ = std::move(remoteSave); }

    // The HUD atlas shown by key 8; null while none is.
    const std::shared_ptr<platform::Sprite>& atlasPreview() const { return atlasPreview_; }

private:
    void openAttendance();
    void openLevelUp();
    void toggleHud();
    void raiseCoinGage();
    void raiseDiaGage();
    void saveRemote();
    void showHudAtlas();
    void removeHudAtlas();
    void listBlockViews();

    std::function<void()> remoteSave_;
    std::shared_ptr<platform::Sprite> atlasPreview_;
    std::unique_ptr<TouchManager> atlasTouch_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
