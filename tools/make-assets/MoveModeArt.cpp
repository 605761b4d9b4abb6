// The buttons of the map's move mode and construction panels, and the drag symbol's arrow: an ok
// tick and a cancel cross under a lifted object, the turn mark that covers the cross of the smaller
// turn button (it wears the cancel picture too), the open button and the building icon over a
// construction, and the arrow that says a symbol is to be dragged.
#include <string>

#include "AssetCatalog.h"
#include "PlaceholderPainter.h"
#include "platform/media/BitmapData.h"

namespace orvo::assets {
namespace {

const std::string MAIN = "main";
constexpr std::uint32_t OUTLINE = 0xFF3A2A1A;
constexpr std::uint32_t WALL = 0xFFF3E0C0;
constexpr std::uint32_t ROOF = 0xFFD9573B;
constexpr std::uint32_t DOOR = 0xFF8D5A2B;
constexpr std::uint32_t TURN_FACE = 0xFF2E7DD2;
constexpr std::uint32_t ARROW = 0xFFFFFFFF;

// A small house: walls, a pitched roof over them and a door, so the icon reads "a building".
void paintBuildingIcon(platform::BitmapData& picture) {
    const double w = picture.width();
    const double h = picture.height();
    fillPolygon(picture, {{w * 0.2, h * 0.5}, {w * 0.8, h * 0.5}, {w * 0.8, h * 0.95}, {w * 0.2, h * 0.95}}, OUTLINE);
    fillPolygon(picture, {{w * 0.23, h * 0.52}, {w * 0.77, h * 0.52}, {w * 0.77, h * 0.92}, {w * 0.23, h * 0.92}},
                WALL);
    fillPolygon(picture, {{w * 0.05, h * 0.55}, {w * 0.5, h * 0.08}, {w * 0.95, h * 0.55}}, OUTLINE);
    fillPolygon(picture, {{w * 0.12, h * 0.52}, {w * 0.5, h * 0.14}, {w * 0.88, h * 0.52}}, ROOF);
    fillPolygon(picture, {{w * 0.42, h * 0.68}, {w * 0.58, h * 0.68}, {w * 0.58, h * 0.92}, {w * 0.42, h * 0.92}},
                DOOR);
}

// A blue face as large as the cancel picture's red one, with two white arrows pointing apart, one
// above the other: the object turns to face the other way.
void paintTurnMark(platform::BitmapData& picture) {
    const double w = picture.width();
    const double h = picture.height();
    fillEllipse(picture, {2, 2, picture.width() - 4, picture.height() - 4}, TURN_FACE);
    const double stroke = w * 0.09;
    fillStroke(picture, {w * 0.26, h * 0.38}, {w * 0.62, h * 0.38}, stroke, ARROW);
    fillPolygon(picture, {{w * 0.60, h * 0.25}, {w * 0.78, h * 0.38}, {w * 0.60, h * 0.51}}, ARROW);
    fillStroke(picture, {w * 0.38, h * 0.62}, {w * 0.74, h * 0.62}, stroke, ARROW);
    fillPolygon(picture, {{w * 0.40, h * 0.49}, {w * 0.22, h * 0.62}, {w * 0.40, h * 0.75}}, ARROW);
}

}  // namespace

void AssetCatalog::collectMoveModeArt() {
    addPicture(MAIN, PictureDraft{"buildBtn.png", 96, 96, Shape::Check, "", 48, 48, 0xFF43A047});
    addPicture(MAIN, PictureDraft{"buildCancelBtn.png", 96, 96, Shape::Close, "", 48, 48, 0xFFD9473C});
    PictureDraft turn{"buildFlipMark.png", 96, 96, Shape::Icon, "", 48, 48};
    turn.drawing = paintTurnMark;
    addPicture(MAIN, std::move(turn));
    addPicture(MAIN, PictureDraft{"openBtn.png", 140, 70, Shape::Panel, "열기", 70, 35, 0xFFFFC83C});
    PictureDraft icon{"buildingIcon.png", 80, 80, Shape::Icon, "", 40, 40};
    icon.drawing = paintBuildingIcon;
    addPicture(MAIN, std::move(icon));
    addPicture(MAIN, PictureDraft{"sowSymbolArrow.png", 30, 40, Shape::Pointer, "", 15, 0, 0xFFFF8F00});
}

}  // namespace orvo::assets
