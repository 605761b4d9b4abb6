// The buttons of the map's move mode and construction panels, and the drag symbol's arrow: an ok
// tick and a cancel cross under a lifted object, the open button and the building icon over a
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

}  // namespace

void AssetCatalog::collectMoveModeArt() {
    addPicture(MAIN, PictureDraft{"buildBtn.png", 96, 96, Shape::Check, "", 48, 48, 0xFF43A047});
    addPicture(MAIN, PictureDraft{"buildCancelBtn.png", 96, 96, Shape::Close, "", 48, 48, 0xFFD9473C});
    addPicture(MAIN, PictureDraft{"openBtn.png", 140, 70, Shape::Panel, "열기", 70, 35, 0xFFFFC83C});
    PictureDraft icon{"buildingIcon.png", 80, 80, Shape::Icon, "", 40, 40};
    icon.drawing = paintBuildingIcon;
    addPicture(MAIN, std::move(icon));
    addPicture(MAIN, PictureDraft{"sowSymbolArrow.png", 30, 40, Shape::Pointer, "", 15, 0, 0xFFFF8F00});
}

}  // namespace orvo::assets
