#pragma once

#include <cstdint>
#include <string>

#include "platform/media/BitmapData.h"
#include "platform/media/FontRegistry.h"
#include "platform/media/PixelRect.h"
#include "platform/media/TextFormat.h"
#include "platform/media/TextRasterizer.h"

namespace orvo::assets {

// Writes lettering into hand-drawn pictures: the text laid out in its box as the game lays out its
// texts, optionally ringed by an outline so that it reads on any background.
class TextStamp {
public:
    TextStamp() : text_(fonts_) {}
    TextStamp(const TextStamp&) = delete;
    TextStamp& operator=(const TextStamp&) = delete;

    // The Korean interface face in bold at the given pixel size and colour, centred in its box.
    static platform::TextFormat bold(int size, std::uint32_t rgb);

    void write(platform::BitmapData& target, const std::string& text, const platform::TextFormat& format,
               const platform::PixelRect& box);
    // The text over an outline of outlineWidth pixels in outlineRgb.
    void writeOutlined(platform::BitmapData& target, const std::string& text, const platform::TextFormat& format,
                       const platform::PixelRect& box, std::uint32_t outlineRgb, int outlineWidth);

private:
    platform::FontRegistry fonts_;
    platform::TextRasterizer text_;
};

}  // namespace orvo::assets
