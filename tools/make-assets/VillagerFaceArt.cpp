// The villagers' faces of the quest window and the villager screens: a round badge with a face
// drawn on it. Each villager gets its own skin tone, hair colour and hair style (short, long, or
// under a straw hat), chosen from its name, so the faces tell the villagers apart without a word.
#include <cmath>
#include <numbers>
#include <string>

#include "ArtBrush.h"
#include "AssetCatalog.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

constexpr int FACE_SIZE = 64;
constexpr std::uint32_t OUTLINE = 0xFF3A2A1E;
constexpr std::uint32_t EYE = 0xFF2B1D14;
constexpr std::uint32_t BLUSH = 0x66F06A6A;
constexpr std::uint32_t MOUTH = 0xFFB0403A;
constexpr std::uint32_t STRAW = 0xFFE8C25A;
constexpr std::uint32_t STRAW_DARK = 0xFFB88E2E;
constexpr std::uint32_t HAT_BAND = 0xFFC0392B;
const std::uint32_t SKINS[] = {0xFFFFDDBE, 0xFFF3C49B, 0xFFDDA67A, 0xFFB97F55};
const std::uint32_t HAIRS[] = {0xFF3B2618, 0xFF6B4226, 0xFF1E1E24, 0xFFB5651D, 0xFF9E9E9E, 0xFFD9B24C};

enum class HairStyle { Short, Long, StrawHat };

struct Look {
    std::uint32_t skin;
    std::uint32_t hair;
    std::uint32_t badge;
    HairStyle style;
};

// The same villager always gets the same look; neighbours in the table get different ones.
Look lookOf(const std::string& villager) {
    const std::uint32_t seed = PlaceholderPainter::colorOf(villager);
    const unsigned number = unsigned(std::atoi(villager.c_str() + villager.find_last_of('_') + 1));
    return Look{SKINS[(seed >> 3) % std::size(SKINS)], HAIRS[number % std::size(HAIRS)],
                ArtBrush::mix(seed | 0xFF000000, 0xFFFFFFFF, 0.55), HairStyle(number % 3)};
}

// A smile: a short chain of round strokes along the lower half of an ellipse.
void smile(ArtBrush& brush, double cx, double cy, double rx, double ry) {
    PointD last{cx - rx, cy};
    for (int step = 1; step <= 8; ++step) {
        const double angle = std::numbers::pi * (1 - step / 8.0);
        const PointD next{cx + rx * std::cos(angle), cy + ry * std::sin(angle)};
        brush.stroke(last, next, 2.2, MOUTH);
        last = next;
    }
}

void paintHairBehind(ArtBrush& brush, const Look& look, double c) {
    if (look.style == HairStyle::Long) brush.ellipse(c, c - 1, 21, 17, look.hair);
}

void paintHairOnTop(ArtBrush& brush, const Look& look, double c) {
    switch (look.style) {
        case HairStyle::Short:
            brush.ellipse(c, c - 11, 19, 11, look.hair);
            brush.ellipse(c - 9, c - 7, 8, 6, look.hair);
            break;
        case HairStyle::Long:
            brush.ellipse(c, c - 12, 19, 10, look.hair);
            break;
        case HairStyle::StrawHat:
            brush.ellipse(c, c - 10, 27, 7, STRAW_DARK);
            brush.ellipse(c, c - 11, 26, 6, STRAW);
            brush.ellipse(c, c - 17, 14, 10, STRAW);
            brush.fill({int(c) - 14, int(c) - 15, 28, 4},
                       [c](double x, double y) { return std::abs(x - c) <= 14 && y >= c - 15 && y <= c - 11; },
                       HAT_BAND);
            break;
    }
}

void paintFace(BitmapData& picture, const Look& look) {
    ArtBrush brush(picture);
    const double c = FACE_SIZE / 2.0;
    brush.circle(c, c, c - 1, OUTLINE);
    brush.circle(c, c, c - 3, look.badge);
    paintHairBehind(brush, look, c);
    brush.ellipse(c - 17, c + 2, 4, 5, look.skin);  // ears
    brush.ellipse(c + 17, c + 2, 4, 5, look.skin);
    brush.ellipse(c, c + 2, 17, 18, OUTLINE);
    brush.ellipse(c, c + 2, 16, 17, look.skin);
    paintHairOnTop(brush, look, c);
    brush.ellipse(c - 7, c + 2, 2.4, 3.2, EYE);
    brush.ellipse(c + 7, c + 2, 2.4, 3.2, EYE);
    brush.circle(c - 6.3, c + 1, 0.9, 0xFFFFFFFF);
    brush.circle(c + 7.7, c + 1, 0.9, 0xFFFFFFFF);
    brush.ellipse(c - 11, c + 9, 4, 2.5, BLUSH);
    brush.ellipse(c + 11, c + 9, 4, 2.5, BLUSH);
    smile(brush, c, c + 9, 5, 4);
}

}  // namespace

void AssetCatalog::addVillagerFace(const std::string& villager) {
    PictureDraft draft{villager + "_face", FACE_SIZE, FACE_SIZE, Shape::Icon, ""};
    const Look look = lookOf(villager);
    draft.drawing = [look](BitmapData& picture) { paintFace(picture, look); };
    hudPictures_.push_back(std::move(draft));
}

}  // namespace orvo::assets
