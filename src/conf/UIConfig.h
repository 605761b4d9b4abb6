#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace orvo {

// Screen geometry and text sizes: fixed constants plus six values of the "UIConfig" settings group,
// which read as 0 until the end of loading resets them.
class UIConfig {
public:
    static constexpr double DEFAULT_FRAMECLIP_FPS = 30;
    static constexpr int GAME_WIDTH = 1280;
    static constexpr int GAME_HEIGHT = 720;
    static constexpr double DEFAULT_MAP_SCALE = 0.75;
    static constexpr double DEFAULT_CHARACTER_SCALE = 1.5;
    static constexpr int MID_NUM_SIZE = 30;
    static constexpr unsigned LARGE_NUM_SIZE = 36;
    static constexpr int BIG_KOR_SIZE = 48;
    static constexpr double WINDOW_BLACK_DURATION = 0.2;
    // Scale of a pressed button; screens may change it.
    static inline double SCALE_WHEN_DOWN = 0.95;

    static void reset(const nlohmann::json& group);

    static int SMALL_KOR_SIZE() { return smallKorSize_; }
    static int MID_KOR_SIZE() { return midKorSize_; }
    static int LARGE_KOR_SIZE() { return largeKorSize_; }
    static int SMALL_NUM_SIZE() { return smallNumSize_; }
    // Parsed from the group's hexadecimal text at every reading.
    static unsigned DEFAULT_FONT_COLOR() { return parseColor(defaultFontColor_); }
    static unsigned DISABLE_FONT_COLOR() { return parseColor(disableFontColor_); }

    // Hexadecimal digits (a leading "0x" allowed) up to the first other character; 0 for text that
    // does not begin with a digit.
    static unsigned parseColor(const std::string& text);

private:
    static inline int smallKorSize_ = 0;
    static inline int midKorSize_ = 0;
    static inline int largeKorSize_ = 0;
    static inline int smallNumSize_ = 0;
    static inline std::string defaultFontColor_;
    static inline std::string disableFontColor_;
};

}  // namespace orvo
