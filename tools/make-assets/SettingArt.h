#pragma once

#include <filesystem>

namespace orvo::assets {

// The atlas "settingWindow" of the settings window and the developer save-and-load tool: their back
// "agree_window_back.png", a wooden frame around a paper panel. Both windows stretch it through its
// nine-slice middle (108, 108, 4, 4), so the frame's corners lie inside the 108-pixel margins and
// everything along the edges is even.
class SettingArt {
public:
    static constexpr int BACK_SIZE = 220;

    void write(const std::filesystem::path& out);
};

}  // namespace orvo::assets
