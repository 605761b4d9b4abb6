// The pictures of the progression screens: the quest column's cell pieces and the achievements
// button in the HUD folder, the daily attendance window's atlas and the quest window's atlas. The
// windows write their own texts over their backs, so only buttons and titles carry lettering.
#include <algorithm>
#include <string>

#include "ArtBrush.h"
#include "AssetCatalog.h"
#include "TextStamp.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

const std::string ATTENDANCE = "attendanceWindow";
const std::string QUEST = "quest";

constexpr std::uint32_t PAPER = 0xFFFFF8E7;
constexpr std::uint32_t PAPER_SHADE = 0xFFF3E4C2;
constexpr std::uint32_t WOOD = 0xFF9A6434;
constexpr std::uint32_t WOOD_DARK = 0xFF6B4220;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t LEAF = 0xFF5DAA3C;
constexpr std::uint32_t LEAF_DARK = 0xFF3E7D25;

// One lettering stamp for every picture drawn here: it holds the font registry.
TextStamp& stamp() {
    static TextStamp instance;
    return instance;
}

// A rounded face with a darker rim, shaded from light at the top to dark at the bottom.
void roundFace(BitmapData& picture, double x, double y, double w, double h, double radius, std::uint32_t rim,
               std::uint32_t light, std::uint32_t dark, double rimWidth = 3) {
    ArtBrush brush(picture);
    brush.fill(picture.rect(), ArtBrush::roundRect(x, y, w, h, radius), rim);
    brush.fill(picture.rect(), ArtBrush::roundRect(x + rimWidth, y + rimWidth, w - 2 * rimWidth, h - 2 * rimWidth, radius - rimWidth),
               ArtBrush::verticalGradient(y, light, y + h, dark));
}

void letter(BitmapData& picture, const std::string& text, int size, const platform::PixelRect& box,
            std::uint32_t outlineRgb = 0) {
    const platform::TextFormat format = TextStamp::bold(size, 0xFFFFFF);
    if (outlineRgb == 0) {
        stamp().write(picture, text, format, box);
    } else {
        stamp().writeOutlined(picture, text, format, box, outlineRgb, 3);
    }
}

// The "new quest" tag: a red label with white lettering.
void paintNewTag(BitmapData& picture) {
    const int w = picture.width();
    const int h = picture.height();
    roundFace(picture, 0, 0, w, h, h / 2.0, 0xFF9E1B14, 0xFFFF6A4D, 0xFFD8281C, 2);
    letter(picture, "NEW", h * 3 / 5, {0, 0, w, h});
}

// The achievements button: a gold cup with two handles on a wooden foot.
void paintTrophy(BitmapData& picture) {
    ArtBrush brush(picture);
    const double w = picture.width();
    const double h = picture.height();
    constexpr std::uint32_t GOLD_RIM = 0xFFB7791F;
    brush.ellipse(w * 0.22, h * 0.32, w * 0.16, h * 0.14, GOLD_RIM);
    brush.ellipse(w * 0.22, h * 0.32, w * 0.09, h * 0.07, 0);
    brush.ellipse(w * 0.78, h * 0.32, w * 0.16, h * 0.14, GOLD_RIM);
    brush.ellipse(w * 0.78, h * 0.32, w * 0.09, h * 0.07, 0);
    // The handles' holes are cut with clear paint, so the cup is drawn after them.
    brush.polygon({{w * 0.2, h * 0.1}, {w * 0.8, h * 0.1}, {w * 0.68, h * 0.55}, {w * 0.32, h * 0.55}}, GOLD_RIM);
    brush.polygon({{w * 0.25, h * 0.13}, {w * 0.75, h * 0.13}, {w * 0.65, h * 0.52}, {w * 0.35, h * 0.52}},
                  0xFFFFC928);
    brush.polygon({{w * 0.3, h * 0.15}, {w * 0.42, h * 0.15}, {w * 0.4, h * 0.45}, {w * 0.36, h * 0.45}}, 0x80FFFFFF);
    brush.fill(picture.rect(), ArtBrush::roundRect(w * 0.44, h * 0.54, w * 0.12, h * 0.16, 2), GOLD_RIM);
    brush.fill(picture.rect(), ArtBrush::roundRect(w * 0.26, h * 0.68, w * 0.48, h * 0.12, 4), GOLD_RIM);
    brush.fill(picture.rect(), ArtBrush::roundRect(w * 0.18, h * 0.78, w * 0.64, h * 0.18, 6), WOOD);
    brush.fill(picture.rect(), ArtBrush::roundRect(w * 0.22, h * 0.82, w * 0.56, h * 0.05, 2), 0x40FFFFFF);
}

// A board of cream paper in a wooden frame; the quest window's back adds its bands over it.
void paintBoard(BitmapData& picture, double radius) {
    const int w = picture.width();
    const int h = picture.height();
    roundFace(picture, 0, 0, w, h, radius, WOOD_DARK, WOOD, WOOD_DARK, 3);
    ArtBrush brush(picture);
    brush.fill(picture.rect(), ArtBrush::roundRect(14, 14, w - 28, h - 28, radius - 10), PAPER);
}

// The quest window: a header band for the villager's face and the title, a lined goal area and a
// shaded reward tray at the bottom, in the places the window lays its parts out.
void paintQuestBack(BitmapData& picture) {
    paintBoard(picture, 36);
    ArtBrush brush(picture);
    const int w = picture.width();
    brush.fill(picture.rect(), ArtBrush::roundRect(14, 14, w - 28, 100, 26), ArtBrush::verticalGradient(14, 0xFFFFE3A3, 114, 0xFFF7C96A));
    brush.fill(picture.rect(), ArtBrush::roundRect(14, 110, w - 28, 6, 0), WOOD);
    brush.fill(picture.rect(), ArtBrush::roundRect(95, 122, 560, 390, 18), 0xFFFFFDF6);
    for (int row = 1; row < 4; ++row) brush.fill(picture.rect(), ArtBrush::roundRect(115, 125 + row * 100, 520, 2, 0), PAPER_SHADE);
    brush.fill(picture.rect(), ArtBrush::roundRect(40, 528, w - 80, 130, 22), PAPER_SHADE);
}

// The attendance back: nine-slice with 108-pixel corners, so the 4-pixel middle it stretches must be
// plain; the green rim and the header band lie within the fixed top corners.
void paintAttendanceBack(BitmapData& picture) {
    const int w = picture.width();
    const int h = picture.height();
    roundFace(picture, 0, 0, w, h, 48, LEAF_DARK, LEAF, LEAF, 4);
    ArtBrush brush(picture);
    const ArtBrush::Inside inner = ArtBrush::roundRect(16, 16, w - 32, h - 32, 36);
    brush.fill(picture.rect(), inner, PAPER);
    brush.fill(picture.rect(), [&inner](double px, double py) { return py <= 76 && inner(px, py); }, 0xFFE5F3D5);
}

// The attendance title: a ribbon with its ends folded back, lettered in white.
void paintAttendanceTitle(BitmapData& picture) {
    ArtBrush brush(picture);
    const double w = picture.width();
    const double h = picture.height();
    constexpr std::uint32_t RIBBON_DARK = 0xFFB23A1E;
    brush.polygon({{0, h * 0.3}, {w * 0.16, h * 0.3}, {w * 0.16, h}, {0, h}, {w * 0.06, h * 0.65}}, RIBBON_DARK);
    brush.polygon({{w, h * 0.3}, {w * 0.84, h * 0.3}, {w * 0.84, h}, {w, h}, {w * 0.94, h * 0.65}}, RIBBON_DARK);
    roundFace(picture, w * 0.1, 0, w * 0.8, h * 0.82, 14, 0xFF9E2A12, 0xFFFF7A45, 0xFFE0482A, 3);
    letter(picture, "출석 체크", int(h * 0.42), {int(w * 0.1), 0, int(w * 0.8), int(h * 0.82)}, 0x7A1E0C);
}

void paintHintButton(BitmapData& picture) {
    const int w = picture.width();
    roundFace(picture, 0, 0, w, picture.height(), w / 2.0, 0xFF1F5F99, 0xFF6EC1FF, 0xFF2C86D6, 3);
    letter(picture, "?", w * 3 / 5, picture.rect(), 0x16466F);
}

void paintGoButton(BitmapData& picture) {
    const int w = picture.width();
    const int h = picture.height();
    roundFace(picture, 0, 0, w, h, h / 2.0, LEAF_DARK, 0xFF8BD65E, LEAF, 3);
    letter(picture, "가기", h / 2, picture.rect(), 0x2D5E19);
}

PictureDraft drawn(std::string name, int width, int height, void (*paint)(BitmapData&)) {
    // The windows place these pictures by their top left corners.
    PictureDraft draft{std::move(name), width, height, Shape::Panel, "", 0, 0};
    draft.drawing = paint;
    return draft;
}

}  // namespace

void AssetCatalog::collectProgressArt() {
    hudPictures_.push_back(PictureDraft{"questBalloon", 112, 112, Shape::Balloon, "", 56, 56, WHITE});
    // The mark of a quest whose goals are met, also stamped over a taken attendance reward.
    hudPictures_.push_back(PictureDraft{"questEnoughImg", 56, 56, Shape::Check, "", 28, 28, 0xFFFF9800});
    hudPictures_.push_back(drawn("main_new_quest", 60, 30, paintNewTag));
    hudPictures_.push_back(drawn("trophyMC", 90, 90, paintTrophy));

    addPicture(ATTENDANCE, drawn("agree_window_back.png", 224, 224, paintAttendanceBack));
    addPicture(ATTENDANCE, drawn("attendance_title.png", 380, 64, paintAttendanceTitle));

    addPicture(QUEST, drawn("quest_back", 774, 675, paintQuestBack));
    addPicture(QUEST, drawn("quest_hint_btn.png", 64, 64, paintHintButton));
    addPicture(QUEST, PictureDraft{"quest_hint_back.png", 340, 150, Shape::Balloon, "", 0, 0, WHITE});
    addPicture(QUEST, drawn("quest_hint_go_btn", 80, 48, paintGoButton));
}

}  // namespace orvo::assets
