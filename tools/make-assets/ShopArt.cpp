// The shop window's card backs ("shop"): a speech balloon over each guest holding its order, cream
// while the player lacks part of the order and fresh green, with a tick, once all of it is in the
// silo.
#include <string>

#include "ArtBrush.h"
#include "AssetCatalog.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

const std::string SHOP = "shop";
constexpr int WIDTH = 217;
constexpr int HEIGHT = 357;
constexpr double BODY_HEIGHT = 322;
constexpr double RADIUS = 26;
constexpr double RIM = 5;

struct BalloonColours {
    std::uint32_t rim, light, dark;
};

// The body with its rim, the tail at the bottom centre pointing down at the guest.
void balloon(ArtBrush& brush, const BitmapData& picture, const BalloonColours& colours) {
    const double middle = WIDTH / 2.0;
    brush.polygon({{middle - 24, BODY_HEIGHT - 8}, {middle + 24, BODY_HEIGHT - 8}, {middle, HEIGHT}}, colours.rim);
    brush.fill(picture.rect(), ArtBrush::roundRect(0, 0, WIDTH, BODY_HEIGHT, RADIUS), colours.rim);
    brush.polygon({{middle - 16, BODY_HEIGHT - 10}, {middle + 16, BODY_HEIGHT - 10}, {middle, HEIGHT - 9}},
                  colours.dark);
    brush.fill(picture.rect(), ArtBrush::roundRect(RIM, RIM, WIDTH - 2 * RIM, BODY_HEIGHT - 2 * RIM, RADIUS - RIM),
               ArtBrush::verticalGradient(RIM, colours.light, BODY_HEIGHT - RIM, colours.dark));
}

PictureDraft back(const std::string& name, BalloonColours colours, bool ticked) {
    PictureDraft draft{name, WIDTH, HEIGHT, Shape::Panel, "", WIDTH / 2.0, HEIGHT};
    draft.drawing = [colours, ticked](BitmapData& picture) {
        ArtBrush brush(picture);
        balloon(brush, picture, colours);
        if (!ticked) return;
        // The tick of a complete order, in a badge at the top right corner.
        brush.circle(WIDTH - 24, 24, 16, colours.rim);
        brush.stroke({WIDTH - 32, 24}, {WIDTH - 26, 31}, 4, 0xFFFFFFFF);
        brush.stroke({WIDTH - 26, 31}, {WIDTH - 15, 16}, 4, 0xFFFFFFFF);
    };
    return draft;
}

}  // namespace

void AssetCatalog::collectShopArt() {
    addPicture(SHOP, back("market_default_back.png", {0xFFC7A77A, 0xFFFFFBF2, 0xFFF3E4C8}, false));
    addPicture(SHOP, back("market_enough_back.png", {0xFF2F7D3A, 0xFFE6F6DF, 0xFFB9E8B0}, true));
}

}  // namespace orvo::assets
