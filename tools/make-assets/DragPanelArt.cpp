// The pictures of the drag pop-overs: the half-transparent wooden fan behind the sowing pop-over's
// seeds with its two paging buttons, and the white back under every tool.
#include <cmath>
#include <numbers>
#include <string>

#include "ArtBrush.h"
#include "AssetCatalog.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

const std::string MAIN = "main";

constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t FAN_RIM = 0xD05E3B1A;
constexpr std::uint32_t FAN_INSIDE = 0xA08A5A2B;
constexpr std::uint32_t BUTTON_RIM = 0xFF3C7F26;
constexpr std::uint32_t BUTTON_FACE = 0xFF57A63A;

// The fan is centred on the pop-over's origin, 350 and 360 pixels into the picture, and spans the
// arc the seeds lie on (radius 275, from 71 degrees left of up to 19 right) with room for the page
// dots inside and the paging buttons at its two ends.
constexpr int FAN_WIDTH = 700;
constexpr int FAN_HEIGHT = 440;
constexpr double FAN_X = 350;
constexpr double FAN_Y = 360;
constexpr double FAN_INNER = 130;
constexpr double FAN_OUTER = 350;
constexpr double FAN_RIM_WIDTH = 8;
constexpr double FAN_FROM = -102;
constexpr double FAN_TO = 45;

// An angle in degrees from straight up, clockwise, as the seeds are laid out.
double angleFromUp(double dx, double dy) { return std::atan2(dx, -dy) * 180 / std::numbers::pi; }

ArtBrush::Inside ring(double inner, double outer) {
    return [inner, outer](double x, double y) {
        const double dx = x - FAN_X;
        const double dy = y - FAN_Y;
        const double r = std::hypot(dx, dy);
        const double a = angleFromUp(dx, dy);
        return r >= inner && r <= outer && a >= FAN_FROM && a <= FAN_TO;
    };
}

void paintFan(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.fill(picture.rect(), ring(FAN_INNER, FAN_OUTER), FAN_RIM);
    brush.fill(picture.rect(), ring(FAN_INNER + FAN_RIM_WIDTH, FAN_OUTER - FAN_RIM_WIDTH), FAN_INSIDE);
}

// A round green button with a white arrowhead pointing right, or left when mirrored.
void paintPagingButton(BitmapData& picture, bool pointsRight) {
    ArtBrush brush(picture);
    const double w = picture.width();
    const double h = picture.height();
    brush.circle(w / 2, h / 2, w / 2 - 1, BUTTON_RIM);
    brush.circle(w / 2, h / 2, w / 2 - 5, BUTTON_FACE);
    const double tip = pointsRight ? w * 0.72 : w * 0.28;
    const double base = pointsRight ? w * 0.38 : w * 0.62;
    brush.polygon({{base, h * 0.28}, {tip, h / 2}, {base, h * 0.72}}, WHITE);
}

PictureDraft drawnCentred(const std::string& name, int width, int height,
                          std::function<void(BitmapData&)> paint) {
    PictureDraft draft{name, width, height, Shape::Panel, "", width / 2.0, height / 2.0};
    draft.drawing = std::move(paint);
    return draft;
}

}  // namespace

void AssetCatalog::collectDragPanelArt() {
    PictureDraft fan{"sowPanelBack.png", FAN_WIDTH, FAN_HEIGHT, Shape::Panel, "", FAN_X, FAN_Y};
    fan.drawing = paintFan;
    addPicture(MAIN, std::move(fan));
    addPicture(MAIN, drawnCentred("sowPanelNextBtn", 80, 80, [](BitmapData& p) { paintPagingButton(p, true); }));
    addPicture(MAIN, drawnCentred("sowPanelPrevBtn", 80, 80, [](BitmapData& p) { paintPagingButton(p, false); }));
    addPicture(MAIN, drawnCentred("whiteBack", 100, 100, [](BitmapData& p) {
                   ArtBrush(p).fill(p.rect(), ArtBrush::roundRect(2, 2, 96, 96, 24), WHITE);
               }));
}

}  // namespace orvo::assets
