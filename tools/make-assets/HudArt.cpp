// The pictures of the HUD over the farm: the gauges' backs and bars with their icons (a gold coin, a
// cut diamond, a star for experience), the "+" of the counters and the round buttons (settings gear,
// build shop, friends, buy and sell), each drawn so that it tells what it is without a word on it. The
// silo's icon and the achievements' trophy are the progression screens' art.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ArtBrush.h"
#include "AssetCatalog.h"
#include "IconPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t GOLD = 0xFFFFC83C;
constexpr std::uint32_t GOLD_DARK = 0xFFC8871A;
constexpr std::uint32_t GOLD_LIGHT = 0xFFFFE58A;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Points round a centre, alternating between two radii: a star for 5 points, a gear's teeth for more.
std::vector<PointD> spikes(double cx, double cy, double outer, double inner, int points, double startDegrees = -90) {
    std::vector<PointD> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double angle = radians(startDegrees + 180.0 * i / points);
        corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return corners;
}

void gaugeBack(BitmapData& picture) {
    ArtBrush brush(picture);
    const double w = picture.width();
    const double h = picture.height();
    brush.fill(picture.rect(), ArtBrush::roundRect(0, 0, w, h, h / 2), 0xB0000000);
    brush.fill(picture.rect(), ArtBrush::roundRect(2, 2, w - 4, h - 4, h / 2 - 2), 0x60303840);
}

void xpBar(BitmapData& picture) {
    ArtBrush brush(picture);
    const double w = picture.width();
    const double h = picture.height();
    brush.fill(picture.rect(), ArtBrush::roundRect(0, 0, w, h, h / 2), ArtBrush::verticalGradient(0, 0xFF7FD8FF, h, 0xFF1E88E5));
    brush.fill(picture.rect(), ArtBrush::roundRect(6, 3, w - 12, h * 0.35, h * 0.18), 0x50FFFFFF);
}

void star(BitmapData& picture) {
    ArtBrush brush(picture);
    const double c = picture.width() / 2.0;
    brush.polygon(spikes(c, c + 2, c - 1, c * 0.45, 5), GOLD_DARK);
    brush.polygon(spikes(c, c + 2, c - 6, c * 0.38, 5), GOLD);
    brush.polygon(spikes(c - 2, c - 1, c * 0.45, c * 0.2, 5), GOLD_LIGHT);
}

void coin(BitmapData& picture) {
    ArtBrush brush(picture);
    const double c = picture.width() / 2.0;
    brush.circle(c, c, c - 1, GOLD_DARK);
    brush.circle(c, c - 1, c - 5, GOLD);
    brush.circle(c, c - 1, c * 0.62, GOLD_DARK);
    brush.circle(c, c - 1, c * 0.55, GOLD);
    // A raised bar across the middle and a glint at the top left.
    brush.stroke({c, c * 0.65}, {c, c * 1.3}, c * 0.2, GOLD_LIGHT);
    brush.ellipse(c * 0.6, c * 0.55, c * 0.18, c * 0.1, 0xA0FFFFFF);
}

void diamond(BitmapData& picture) {
    ArtBrush brush(picture);
    const double w = picture.width();
    const double h = picture.height();
    const PointD leftTop{w * 0.25, h * 0.15}, rightTop{w * 0.75, h * 0.15};
    const PointD left{w * 0.04, h * 0.38}, right{w * 0.96, h * 0.38}, tip{w * 0.5, h * 0.95};
    brush.polygon({leftTop, rightTop, right, tip, left}, 0xFF0B7FB8);
    brush.polygon({leftTop, rightTop, right, left}, 0xFF6FE3FF);
    brush.polygon({left, {w * 0.5, h * 0.38}, tip}, 0xFF29B6F6);
    brush.polygon({{w * 0.5, h * 0.38}, right, tip}, 0xFF0288D1);
    brush.polygon({leftTop, {w * 0.5, h * 0.15}, {w * 0.38, h * 0.38}}, 0xFFB3F2FF);
}

void plus(BitmapData& picture) {
    ArtBrush brush(picture);
    const double c = picture.width() / 2.0;
    brush.circle(c, c, c - 1, 0xFF2E7D32);
    brush.circle(c, c, c - 4, 0xFF66BB6A);
    brush.stroke({c, c * 0.5}, {c, c * 1.5}, c * 0.3, WHITE);
    brush.stroke({c * 0.5, c}, {c * 1.5, c}, c * 0.3, WHITE);
}

void settingsGear(BitmapData& picture) {
    IconPainter::roundButton(picture, 0xFF90A4AE, 0xFF546E7A, 0xFF37474F);
    ArtBrush brush(picture);
    const double c = picture.width() / 2.0;
    brush.polygon(spikes(c, c, c * 0.62, c * 0.46, 8, -90 + 180.0 / 16), WHITE);
    brush.circle(c, c, c * 0.5, WHITE);
    brush.circle(c, c, c * 0.22, 0xFF607D8B);
}

// The build shop: a little shop with a striped awning and a hammer leaning on it.
void shopButton(BitmapData& picture) {
    IconPainter::roundButton(picture, 0xFFFFB74D, 0xFFEF6C00, 0xFF8D4A00);
    ArtBrush brush(picture);
    const double s = picture.width();
    brush.fill(picture.rect(), ArtBrush::roundRect(s * 0.26, s * 0.42, s * 0.48, s * 0.32, 3), 0xFFFFF3E0);
    brush.fill(picture.rect(), ArtBrush::roundRect(s * 0.44, s * 0.54, s * 0.12, s * 0.2, 2), 0xFF8D6E63);
    for (int stripe = 0; stripe < 6; ++stripe) {
        const double x = s * (0.22 + 0.093 * stripe);
        brush.polygon({{x, s * 0.3}, {x + s * 0.093, s * 0.3}, {x + s * 0.093, s * 0.44}, {x, s * 0.44}},
                      stripe % 2 == 0 ? 0xFFE53935 : WHITE);
    }
    brush.stroke({s * 0.62, s * 0.78}, {s * 0.8, s * 0.5}, s * 0.06, 0xFF6D4C41);
    brush.polygon({{s * 0.72, s * 0.44}, {s * 0.9, s * 0.54}, {s * 0.86, s * 0.6}, {s * 0.7, s * 0.5}}, 0xFF607D8B);
}

// What has opened since the player last looked: a red burst with an exclamation mark.
void newMark(BitmapData& picture) {
    ArtBrush brush(picture);
    const double c = picture.width() / 2.0;
    brush.polygon(spikes(c, c, c - 1, c * 0.72, 12), 0xFFD32F2F);
    brush.circle(c, c, c * 0.68, 0xFFF44336);
    brush.stroke({c, c * 0.5}, {c, c * 1.1}, c * 0.22, WHITE);
    brush.circle(c, c * 1.42, c * 0.13, WHITE);
}

void person(ArtBrush& brush, double cx, double top, double size, std::uint32_t argb) {
    brush.circle(cx, top + size * 0.22, size * 0.2, argb);
    brush.ellipse(cx, top + size * 0.78, size * 0.36, size * 0.3, argb);
}

void friends(BitmapData& picture) {
    IconPainter::roundButton(picture, 0xFF4FC3F7, 0xFF0277BD, 0xFF01579B);
    ArtBrush brush(picture);
    const double s = picture.width();
    person(brush, s * 0.62, s * 0.24, s * 0.42, 0xFFB3E5FC);
    person(brush, s * 0.42, s * 0.3, s * 0.46, WHITE);
}

// Buying and selling: a price tag on its string.
void priceTag(BitmapData& picture) {
    IconPainter::roundButton(picture, 0xFFAED581, 0xFF558B2F, 0xFF33691E);
    ArtBrush brush(picture);
    const double s = picture.width();
    brush.polygon({{s * 0.5, s * 0.2}, {s * 0.78, s * 0.48}, {s * 0.5, s * 0.76}, {s * 0.24, s * 0.5}, {s * 0.24, s * 0.24}},
                  0xFFFFE082);
    brush.circle(s * 0.34, s * 0.33, s * 0.05, 0xFF689F38);
    brush.stroke({s * 0.34, s * 0.33}, {s * 0.2, s * 0.18}, s * 0.03, 0xFF5D4037);
    brush.stroke({s * 0.44, s * 0.5}, {s * 0.58, s * 0.36}, s * 0.05, 0xFFF57F17);
    brush.stroke({s * 0.5, s * 0.58}, {s * 0.64, s * 0.44}, s * 0.05, 0xFFF57F17);
}

PictureDraft hudPicture(const std::string& name, int width, int height, void (*paint)(BitmapData&)) {
    PictureDraft draft{name, width, height, Shape::Round, "", width / 2.0, height / 2.0};
    draft.drawing = paint;
    return draft;
}

}  // namespace

void AssetCatalog::collectHudArt() {
    // The gauges' back stretches through its nine-slice middle (22, 0, 166, 44): round ends of 22.
    hudPictures_.push_back(hudPicture("topXpGageBack", 210, 44, gaugeBack));
    hudPictures_.push_back(hudPicture("topXpGageBar", 200, 36, xpBar));
    hudPictures_.push_back(hudPicture("topXpIcon", 64, 64, star));
    hudPictures_.push_back(hudPicture("topCoinIcon", 52, 52, coin));
    hudPictures_.push_back(hudPicture("topDiaIcon", 52, 52, diamond));
    hudPictures_.push_back(hudPicture("topPlusBtn", 44, 44, plus));
    hudPictures_.push_back(hudPicture("settingBtn", 64, 64, settingsGear));
    hudPictures_.push_back(hudPicture("main_shop_btn", 130, 130, shopButton));
    hudPictures_.push_back(hudPicture("main_new_img", 48, 48, newMark));
    hudPictures_.push_back(hudPicture("friendBtn", 96, 96, friends));
    hudPictures_.push_back(hudPicture("bnsBtn", 72, 72, priceTag));
}

}  // namespace orvo::assets
