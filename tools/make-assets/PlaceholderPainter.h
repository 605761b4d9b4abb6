#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PictureDraft.h"
#include "platform/media/BitmapData.h"
#include "platform/media/FontRegistry.h"
#include "platform/media/TextRasterizer.h"

namespace orvo::assets {

// Draws the stand-in picture of a region: its outline in a colour that follows from its name, with the
// name written on it where there is room. Everything outside the outline stays transparent, so pixel hit
// tests on the map see the shape and not its box.
class PlaceholderPainter {
public:
    PlaceholderPainter();

    platform::BitmapData paint(const PictureDraft& draft);
    // Whether the last picture painted is a stand-in with its name written on it.
    bool drewLabel() const { return drewLabel_; }

    // 0xFFRRGGBB, the same for the same name on every run and machine.
    static std::uint32_t colorOf(const std::string& name);
    static std::uint32_t darker(std::uint32_t argb, double factor);

private:
    void drawLabel(platform::BitmapData& target, const std::string& label, const platform::PixelRect& box);

    platform::FontRegistry fonts_;
    platform::TextRasterizer text_;
    bool drewLabel_ = false;
};

struct PointD {
    double x = 0;
    double y = 0;
};

// Filled shapes without anti-aliasing; they replace the pixels they cover (alpha included), so a fill
// with 0 cuts a hole.
void fillDiamond(platform::BitmapData& target, const platform::PixelRect& box, std::uint32_t argb);
void fillEllipse(platform::BitmapData& target, const platform::PixelRect& box, std::uint32_t argb);
// Any simple polygon (even-odd rule), sampled at pixel centres.
void fillPolygon(platform::BitmapData& target, const std::vector<PointD>& points, std::uint32_t argb);
// A straight bar of the given thickness from one point to another.
void fillStroke(platform::BitmapData& target, PointD from, PointD to, double thickness, std::uint32_t argb);

}  // namespace orvo::assets
