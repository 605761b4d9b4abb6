/*
 * Paints one square window back from rounded rectangles laid over each other, from the dark outer
 * edge inwards to the paper, and hands it to AtlasWriter as the only picture of an atlas. The
 * image goes to the png folder and its description to the xml folder under the given output path.
 */
#include "SettingArt.h"

#include "ArtBrush.h"
#include "AtlasWriter.h"

namespace orvo::assets {
namespace {

constexpr std::uint32_t WOOD = 0xFF8A5A2B;
constexpr std::uint32_t WOOD_DARK = 0xFF5E3B1A;
constexpr std::uint32_t PAPER = 0xFFFFF6E2;
constexpr std::uint32_t SEAM = 0x40A07840;

constexpr auto roundRect = ArtBrush::roundRect;

// Flat colours only: a shade across the picture would break where the nine-slice stretches it.
platform::BitmapData windowBack() {
    constexpr double S = SettingArt::BACK_SIZE;
    platform::BitmapData picture(SettingArt::BACK_SIZE, SettingArt::BACK_SIZE, true, 0);
    ArtBrush brush(picture);
    brush.fill(picture.rect(), roundRect(0, 0, S, S, 36), WOOD_DARK);
    brush.fill(picture.rect(), roundRect(4, 4, S - 8, S - 8, 33), WOOD);
    brush.fill(picture.rect(), roundRect(16, 16, S - 32, S - 32, 26), PAPER);
    brush.fill(picture.rect(), [](double x, double y) {
        return roundRect(26, 26, S - 52, S - 52, 20)(x, y) && !roundRect(29, 29, S - 58, S - 58, 18)(x, y);
    }, SEAM);
    return picture;
}

}  // namespace

void SettingArt::write(const std::filesystem::path& out) {
    const platform::BitmapData back = windowBack();
    PictureDraft draft{"agree_window_back.png", back.width(), back.height(), Shape::Panel, "", 0, 0};
    draft.drawing = [back](platform::BitmapData& target) {
        target.copyPixels(back, {0, 0, back.width(), back.height()}, 0, 0);
    };
    PlaceholderPainter painter;
    AtlasWriter(painter).write({draft}, out / "png" / "settingWindow.png", out / "xml" / "settingWindow.xml",
                               "settingWindow.png");
}

}  // namespace orvo::assets
