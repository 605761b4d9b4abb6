// The factory window's pictures in the main atlas: the recipe cards (plain, selected, locked), the
// lock, the make button and the button that buys a queue slot.
#include <cmath>
#include <memory>
#include <string>

#include "ArtBrush.h"
#include "AssetCatalog.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using Paint = std::function<void(BitmapData&)>;

const std::string MAIN = "main";

constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t WOOD_DARK = 0xFF8A5A2B;
constexpr std::uint32_t GREEN_DARK = 0xFF2E6B1E;

constexpr auto roundRect = ArtBrush::roundRect;

// The cards and the slot button are placed by their top left corner, as list cells are.
PictureDraft cornerPlaced(const std::string& name, int width, int height, Paint paint) {
    PictureDraft draft{name, width, height, Shape::Panel, "", 0, 0};
    draft.drawing = std::move(paint);
    return draft;
}

PictureDraft centred(const std::string& name, int width, int height, Paint paint) {
    PictureDraft draft{name, width, height, Shape::Panel, "", width / 2.0, height / 2.0};
    draft.drawing = std::move(paint);
    return draft;
}

// A rounded card: a rim, then a face shaded from light to dark downwards.
Paint card(std::uint32_t rim, std::uint32_t light, std::uint32_t dark) {
    return [=](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width(), h = picture.height();
        brush.fill(picture.rect(), roundRect(0, 0, w, h, 18), rim);
        brush.fill(picture.rect(), roundRect(4, 4, w - 8, h - 8, 14), ArtBrush::verticalGradient(4, light, h - 4, dark));
    };
}

// The selected card keeps the plain card's look and lays a paler band under its inputs.
Paint selectedCard() {
    return [](BitmapData& picture) {
        card(0xFF6E9E2E, 0xFFFFFCE8, 0xFFF1E7B8)(picture);
        ArtBrush brush(picture);
        brush.fill(picture.rect(), roundRect(10, 96, picture.width() - 20, picture.height() - 106, 12), 0x50FFFFFF);
    };
}

Paint lock() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width(), h = picture.height();
        brush.fill(picture.rect(), [w](double x, double y) {
            const double r = std::hypot(x - w / 2, y - 18);
            return y <= 22 && r <= 15 && r >= 9;
        }, 0xFF9E9E9E);
        brush.stroke({w / 2 - 12, 18}, {w / 2 - 12, 26}, 6, 0xFF9E9E9E);
        brush.stroke({w / 2 + 12, 18}, {w / 2 + 12, 26}, 6, 0xFF9E9E9E);
        brush.fill(picture.rect(), roundRect(2, 22, w - 4, h - 24, 7), 0xFFB8860B);
        brush.fill(picture.rect(), roundRect(5, 25, w - 10, h - 30, 5),
                   ArtBrush::verticalGradient(25, 0xFFFFD54F, h - 5, 0xFFE0A000));
    };
}

// A green pill; the button writes its word over it.
Paint makeButton() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width(), h = picture.height();
        brush.fill(picture.rect(), roundRect(0, 0, w, h, h / 2), GREEN_DARK);
        brush.fill(picture.rect(), roundRect(3, 3, w - 6, h - 6, h / 2 - 3),
                   ArtBrush::verticalGradient(3, 0xFF9BE06A, h - 3, 0xFF4E9A2A));
    };
}

// Where the next slot would stand: a pale slot with a plus, and a dark foot for the diamond price.
Paint addSlot() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width(), h = picture.height();
        brush.fill(picture.rect(), roundRect(0, 0, w, h, 14), WOOD_DARK);
        brush.fill(picture.rect(), roundRect(4, 4, w - 8, h - 8, 11), 0xFFF5ECD8);
        brush.circle(w / 2, 42, 28, 0xFF5DBB63);
        brush.stroke({w / 2 - 15, 42}, {w / 2 + 15, 42}, 8, WHITE);
        brush.stroke({w / 2, 27}, {w / 2, 57}, 8, WHITE);
        brush.fill(picture.rect(), roundRect(8, 78, w - 16, 34, 10), 0xE0402A18);
    };
}

}  // namespace

void AssetCatalog::collectFactoryArt() {
    addPicture(MAIN, cornerPlaced("factory_recipe_default.png", 426, 106, card(WOOD_DARK, 0xFFFFF8E6, 0xFFEBD9B4)));
    addPicture(MAIN, cornerPlaced("factory_recipe_selected.png", 507, 227, selectedCard()));
    addPicture(MAIN, cornerPlaced("factory_locked_slot_back.png", 426, 106, card(0xFF6D6D6D, 0xFFCFCFCF, 0xFFA9A9A9)));
    addPicture(MAIN, centred("lock_icon.png", 44, 52, lock()));
    addPicture(MAIN, centred("factory_recipe_start_btn.png", 120, 64, makeButton()));
    addPicture(MAIN, cornerPlaced("factory_add_slot.png", 116, 117, addSlot()));
}

}  // namespace orvo::assets
