#pragma once

#include "platform/media/TextFormat.h"

namespace orvo {

// Text formats shared by several screens.
class TextManager {
public:
    // Gauge labels and the version line: the HUD number bitmap font at its own size (-1), white.
    static const platform::TextFormat& FORMAT_BITMAP_FONT_NATIVE_WHITE() {
        static const platform::TextFormat format = [] {
            platform::TextFormat made;
            made.font = "gnb_num_stroke";
            made.size = -1;
            made.color = 0xFFFFFF;
            return made;
        }();
        return format;
    }
};

}  // namespace orvo
