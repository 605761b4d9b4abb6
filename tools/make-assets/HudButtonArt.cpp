// The HUD's round buttons to the villagers and the guilds: the villager list shows three villagers'
// faces, the guild list a guild's banner with its star, and the player's own guild the banner with a
// house on it.
#include <algorithm>
#include <string>
#include <vector>

#include "ArtBrush.h"
#include "AssetCatalog.h"
#include "IconPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

constexpr int GUILD_BUTTON_SIZE = 80;
constexpr int VILLAGER_BUTTON_SIZE = 80;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t POLE = 0xFF6D4C41;
constexpr std::uint32_t BANNER = 0xFFE53935;
constexpr std::uint32_t BANNER_EDGE = 0xFFFFC83C;

PictureDraft hudButton(const std::string& name, int size, std::function<void(BitmapData&)> paint) {
    PictureDraft draft{name, size, size, Shape::Round, "", size / 2.0, size / 2.0};
    draft.drawing = std::move(paint);
    return draft;
}

// A swallow-tailed banner hanging from a crossbar on a pole, in picture fractions of the button.
void banner(ArtBrush& brush, double s) {
    brush.stroke({s * 0.3, s * 0.16}, {s * 0.3, s * 0.84}, s * 0.05, POLE);
    brush.stroke({s * 0.28, s * 0.22}, {s * 0.74, s * 0.22}, s * 0.04, POLE);
    brush.circle(s * 0.3, s * 0.15, s * 0.04, BANNER_EDGE);
    const std::vector<PointD> cloth{{s * 0.34, s * 0.24}, {s * 0.72, s * 0.24}, {s * 0.72, s * 0.7},
                                    {s * 0.53, s * 0.6}, {s * 0.34, s * 0.7}};
    brush.polygon(cloth, BANNER_EDGE);
    brush.polygon({{s * 0.37, s * 0.26}, {s * 0.69, s * 0.26}, {s * 0.69, s * 0.65}, {s * 0.53, s * 0.56},
                   {s * 0.37, s * 0.65}},
                  BANNER);
}

void guildList(BitmapData& picture) {
    IconPainter::roundButton(picture, 0xFFBA68C8, 0xFF7B1FA2, 0xFF4A148C);
    ArtBrush brush(picture);
    const double s = picture.width();
    banner(brush, s);
    brush.polygon(IconPainter::star(s * 0.53, s * 0.42, s * 0.12, s * 0.05), BANNER_EDGE);
}

void myGuild(BitmapData& picture) {
    IconPainter::roundButton(picture, 0xFF4DB6AC, 0xFF00796B, 0xFF004D40);
    ArtBrush brush(picture);
    const double s = picture.width();
    banner(brush, s);
    brush.polygon({{s * 0.41, s * 0.42}, {s * 0.53, s * 0.31}, {s * 0.65, s * 0.42}}, WHITE);
    brush.fill(picture.rect(), ArtBrush::roundRect(s * 0.44, s * 0.41, s * 0.18, s * 0.13, 1), WHITE);
    brush.fill(picture.rect(), ArtBrush::roundRect(s * 0.51, s * 0.45, s * 0.05, s * 0.09, 1), POLE);
}

}  // namespace

void AssetCatalog::collectHudButtonArt() {
    std::vector<PictureDraft> faces;
    for (const PictureDraft& picture : hudPictures_)
        if (picture.name.size() > 5 && picture.name.ends_with("_face") && picture.drawing && faces.size() < 3)
            faces.push_back(picture);
    hudPictures_.push_back(hudButton("npcBtn", VILLAGER_BUTTON_SIZE, [faces](BitmapData& picture) {
        IconPainter::roundButton(picture, 0xFFFFD54F, 0xFFF9A825, 0xFF8D6E00);
        const int s = picture.width();
        // The two behind stand higher, the one in front lower and larger.
        const int placesAndSizes[][3] = {{s * 12 / 100, s * 16 / 100, s * 38 / 100},
                                         {s * 50 / 100, s * 16 / 100, s * 38 / 100},
                                         {s * 27 / 100, s * 38 / 100, s * 46 / 100}};
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const auto [left, top, size] = placesAndSizes[i];
            IconPainter::pasteShrunk(faces[i], picture, left, top, size);
        }
    }));
    hudPictures_.push_back(hudButton("guildBtn", GUILD_BUTTON_SIZE, guildList));
    hudPictures_.push_back(hudButton("myGuildBtn", GUILD_BUTTON_SIZE, myGuild));
}

}  // namespace orvo::assets
