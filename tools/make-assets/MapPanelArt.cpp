// The pictures of the map's object panels and detail bars: the detail bar's dark back and its move
// button, the repair button, the pet's play star, and the tool icons the panels show (the field
// sickle, the speed-up watch, the collecting basket, the obstacle's shovel, and the egg and the
// apple the animal and tree bars show).
#include <cmath>
#include <numbers>
#include <string>

#include "AssetCatalog.h"
#include "PlaceholderPainter.h"
#include "platform/media/BitmapData.h"

namespace orvo::assets {
namespace {

const std::string MAIN = "main";
const std::string ICONS = "icon";
constexpr std::uint32_t OUTLINE = 0xFF3A2A1A;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t STEEL = 0xFFCFD8DC;
constexpr std::uint32_t WOOD = 0xFF8D5A2B;

// A round button face: a dark rim and the coloured disc inside it.
void paintDisc(platform::BitmapData& picture, std::uint32_t face) {
    const int w = picture.width();
    const int h = picture.height();
    fillEllipse(picture, {0, 0, w, h}, OUTLINE);
    fillEllipse(picture, {3, 3, w - 6, h - 6}, face);
}

// Four arrows from the middle: "move this".
void paintMoveButton(platform::BitmapData& picture) {
    paintDisc(picture, 0xFF2E86DE);
    const double c = picture.width() / 2.0;
    const double arm = picture.width() * 0.3;
    fillStroke(picture, {c - arm, c}, {c + arm, c}, 6, WHITE);
    fillStroke(picture, {c, c - arm}, {c, c + arm}, 6, WHITE);
    const double head = picture.width() * 0.1;
    fillPolygon(picture, {{c - arm - head, c}, {c - arm + head, c - head}, {c - arm + head, c + head}}, WHITE);
    fillPolygon(picture, {{c + arm + head, c}, {c + arm - head, c - head}, {c + arm - head, c + head}}, WHITE);
    fillPolygon(picture, {{c, c - arm - head}, {c - head, c - arm + head}, {c + head, c - arm + head}}, WHITE);
    fillPolygon(picture, {{c, c + arm + head}, {c - head, c + arm - head}, {c + head, c + arm - head}}, WHITE);
}

// A hammer laid across the button: "repair this".
void paintRepairButton(platform::BitmapData& picture) {
    paintDisc(picture, 0xFFF39C12);
    const double w = picture.width();
    fillStroke(picture, {w * 0.3, w * 0.75}, {w * 0.62, w * 0.38}, 9, WOOD);
    fillPolygon(picture, {{w * 0.45, w * 0.3}, {w * 0.62, w * 0.16}, {w * 0.84, w * 0.4}, {w * 0.68, w * 0.54}},
                OUTLINE);
    fillPolygon(picture, {{w * 0.49, w * 0.31}, {w * 0.62, w * 0.2}, {w * 0.8, w * 0.4}, {w * 0.68, w * 0.5}}, STEEL);
}

// A rounded black box whose 30-pixel corners stay unstretched in the nine-slice back.
void paintBlackRound(platform::BitmapData& picture) {
    const int w = picture.width();
    const int h = picture.height();
    constexpr int r = 30;
    constexpr std::uint32_t BLACK = 0xFF000000;
    fillPolygon(picture, {{r, 0}, {double(w - r), 0}, {double(w - r), double(h)}, {r, double(h)}}, BLACK);
    fillPolygon(picture, {{0, r}, {double(w), r}, {double(w), double(h - r)}, {0, double(h - r)}}, BLACK);
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 2 * r, 0}, {0, h - 2 * r}, {w - 2 * r, h - 2 * r}})
        fillEllipse(picture, {x, y, 2 * r, 2 * r}, BLACK);
}

// A curved blade on a wooden handle.
void paintSickle(platform::BitmapData& picture) {
    const double w = picture.width();
    constexpr int STEPS = 14;
    PointD last{w * 0.3, w * 0.25};
    for (int step = 1; step <= STEPS; ++step) {
        const double angle = std::numbers::pi * (1.15 - 0.9 * step / STEPS);
        const PointD next{w * 0.55 + w * 0.3 * std::cos(angle), w * 0.45 - w * 0.3 * std::sin(angle)};
        fillStroke(picture, last, next, 8 - 5.0 * step / STEPS, STEEL);
        last = next;
    }
    fillStroke(picture, {w * 0.28, w * 0.28}, {w * 0.2, w * 0.9}, 8, WOOD);
}

// A round watch face with its hands at ten past ten and the winding crown on top.
void paintWatch(platform::BitmapData& picture) {
    const int w = picture.width();
    const int rim = w / 20;
    fillPolygon(picture, {{w * 0.42, 0}, {w * 0.58, 0}, {w * 0.58, w * 0.14}, {w * 0.42, w * 0.14}}, OUTLINE);
    fillEllipse(picture, {rim, 2 * rim, w - 2 * rim, w - 2 * rim}, 0xFF1565C0);
    fillEllipse(picture, {3 * rim, 4 * rim, w - 6 * rim, w - 6 * rim}, WHITE);
    const double cx = w / 2.0;
    const double cy = 2 * rim + (w - 2 * rim) / 2.0;
    fillStroke(picture, {cx, cy}, {cx - w * 0.16, cy - w * 0.12}, w / 20.0, OUTLINE);
    fillStroke(picture, {cx, cy}, {cx + w * 0.2, cy - w * 0.16}, w / 27.0, OUTLINE);
}

// A woven basket with its handle.
void paintBasket(platform::BitmapData& picture) {
    const double w = picture.width();
    constexpr int STEPS = 12;
    PointD last{w * 0.18, w * 0.5};
    for (int step = 1; step <= STEPS; ++step) {
        const double angle = std::numbers::pi * (1 - double(step) / STEPS);
        const PointD next{w * 0.5 + w * 0.32 * std::cos(angle), w * 0.5 - w * 0.36 * std::sin(angle)};
        fillStroke(picture, last, next, 5, WOOD);
        last = next;
    }
    fillPolygon(picture, {{w * 0.08, w * 0.48}, {w * 0.92, w * 0.48}, {w * 0.78, w * 0.92}, {w * 0.22, w * 0.92}},
                WOOD);
    for (double y : {0.6, 0.74})
        fillStroke(picture, {w * 0.14, w * y}, {w * 0.86, w * y}, 3, 0xFFC8944F);
}

// A spade blade on a long wooden shaft with a grip, lying from the top right down to the left.
void paintShovel(platform::BitmapData& picture) {
    const double w = picture.width();
    fillStroke(picture, {w * 0.78, w * 0.2}, {w * 0.4, w * 0.6}, 7, WOOD);
    fillStroke(picture, {w * 0.7, w * 0.12}, {w * 0.88, w * 0.3}, 7, WOOD);
    fillPolygon(picture, {{w * 0.42, w * 0.5}, {w * 0.52, w * 0.6}, {w * 0.3, w * 0.92}, {w * 0.08, w * 0.94}, {w * 0.1, w * 0.72}},
                OUTLINE);
    fillPolygon(picture, {{w * 0.42, w * 0.55}, {w * 0.48, w * 0.61}, {w * 0.29, w * 0.88}, {w * 0.13, w * 0.89}, {w * 0.14, w * 0.73}},
                STEEL);
}

// A cream egg, taller than wide, with a soft highlight.
void paintEgg(platform::BitmapData& picture) {
    const int w = picture.width();
    fillEllipse(picture, {w / 5, w / 10, w * 3 / 5, w * 8 / 10}, OUTLINE);
    fillEllipse(picture, {w / 5 + 3, w / 10 + 3, w * 3 / 5 - 6, w * 8 / 10 - 6}, 0xFFFFF3DC);
    fillEllipse(picture, {w * 2 / 5 - 4, w / 4, w / 8, w / 5}, WHITE);
}

// A red apple with its stalk and a leaf.
void paintApple(platform::BitmapData& picture) {
    const int w = picture.width();
    fillEllipse(picture, {w / 8, w / 4, w * 3 / 4, w * 2 / 3}, OUTLINE);
    fillEllipse(picture, {w / 8 + 3, w / 4 + 3, w * 3 / 4 - 6, w * 2 / 3 - 6}, 0xFFD62828);
    fillEllipse(picture, {w / 4, w * 3 / 8, w / 8, w / 6}, 0xFFF08080);
    fillStroke(picture, {w * 0.5, w * 0.3}, {w * 0.56, w * 0.1}, 4, WOOD);
    fillPolygon(picture, {{w * 0.56, w * 0.16}, {w * 0.8, w * 0.06}, {w * 0.7, w * 0.24}}, 0xFF2E9E3E);
}

PictureDraft drawn(const std::string& name, int width, int height, double pivotX, double pivotY,
                   std::function<void(platform::BitmapData&)> drawing) {
    PictureDraft draft{name, width, height, Shape::Icon, "", pivotX, pivotY};
    draft.drawing = std::move(drawing);
    return draft;
}

}  // namespace

void AssetCatalog::collectMapPanelArt() {
    addPicture(MAIN, drawn("black_round_30", 90, 90, 0, 0, paintBlackRound));
    addPicture(MAIN, drawn("editBtn", 80, 80, 40, 40, paintMoveButton));
    addPicture(MAIN, drawn("repairBtn.png", 100, 100, 50, 50, paintRepairButton));
    addPicture(MAIN, PictureDraft{"npcList_exp_star.png", 70, 70, Shape::Star, "", 35, 35, 0xFFFFC107});
    addPicture(ICONS, drawn("83_sickle", 80, 80, 40, 40, paintSickle));
    // Shown at half size on the speed-up button, under its price.
    addPicture(ICONS, drawn("292_watch", 160, 160, 80, 80, paintWatch));
    addPicture(ICONS, drawn("534_basket", 80, 80, 40, 40, paintBasket));
    addPicture(ICONS, drawn("278_shovel", 80, 80, 40, 40, paintShovel));
    addPicture(ICONS, drawn("207_egg", 80, 80, 40, 40, paintEgg));
    addPicture(ICONS, drawn("124_apple", 80, 80, 40, 40, paintApple));
}

}  // namespace orvo::assets
