#include "FigurePainter.h"

#include <algorithm>
#include <cmath>

#include "IsoCanvas.h"
#include "PlaceholderPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using Look = FigurePainter::Look;
using Pose = FigurePainter::Pose;
using Mood = FigurePainter::Mood;
using Face = FigurePainter::Face;
using Hat = FigurePainter::Hat;

constexpr std::uint32_t EYE = 0xFF2A1E18;
constexpr std::uint32_t MOUTH = 0xFFB0403A;
constexpr std::uint32_t SHOE = 0xFF4A3426;
const std::uint32_t HAIRS[] = {0xFF3B2A1E, 0xFF6B4226, 0xFF1E1E24, 0xFFB07A3A, 0xFF8A5A2E};
const std::uint32_t SHIRTS[] = {0xFFE8594F, 0xFF4A90D9, 0xFF5DBB63, 0xFFF2B33D, 0xFF9B6BCF, 0xFFEF7FB0, 0xFF3FB5B0};
const std::uint32_t TROUSERS[] = {0xFF3D4F6E, 0xFF5A4636, 0xFF2F5D8A, 0xFF6B6B6B};

std::uint32_t hashOf(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Where the parts of a figure of this height go, measured up from its feet.
struct Proportions {
    double head;   // head radius
    double legs;   // hip height
    double torso;  // hips to shoulders
    explicit Proportions(int height) {
        head = height * 0.17;
        legs = height * 0.34;
        torso = height - legs - head * 2;
    }
};

void eyes(BitmapData& picture, PointD centre, double r, bool closed) {
    for (const double side : {-1.0, 1.0}) {
        const double x = centre.x + side * r * 0.38;
        const double y = centre.y - r * 0.05;
        if (closed)
            picture.fillRect({int(x - 2), int(y), 4, 1}, EYE);
        else
            fillEllipse(picture, {int(x - 1.5), int(y - 2), 3, 4}, EYE);
    }
}

void mouth(BitmapData& picture, PointD centre, double r, Mood mood, bool laughing) {
    const double y = centre.y + r * 0.42;
    if (laughing) {
        fillEllipse(picture, {int(centre.x - r * 0.3), int(y - r * 0.12), int(r * 0.6), int(r * 0.4)}, MOUTH);
    } else if (mood == Mood::Angry) {
        fillStroke(picture, {centre.x - r * 0.25, y + 2}, {centre.x + r * 0.25, y + 2}, 1.5, MOUTH);
        fillStroke(picture, {centre.x - r * 0.6, centre.y - r * 0.45}, {centre.x - r * 0.15, centre.y - r * 0.25}, 1.5, EYE);
        fillStroke(picture, {centre.x + r * 0.6, centre.y - r * 0.45}, {centre.x + r * 0.15, centre.y - r * 0.25}, 1.5, EYE);
    } else {
        const double wide = mood == Mood::Pleased ? 0.32 : 0.2;
        fillStroke(picture, {centre.x - r * wide, y - 1}, {centre.x, y + (mood == Mood::Pleased ? 2.5 : 1)}, 1.5, MOUTH);
        fillStroke(picture, {centre.x, y + (mood == Mood::Pleased ? 2.5 : 1)}, {centre.x + r * wide, y - 1}, 1.5, MOUTH);
    }
}

// A head of radius r centred at centre, front or back, with its hair, ears or hat.
void drawHead(BitmapData& picture, const Look& look, PointD centre, double r, bool back, Mood mood, bool laughing,
              bool blinking) {
    IsoCanvas iso(picture, {0, 0});
    if (look.face == Face::Bear || look.face == Face::Cat) {
        const std::uint32_t fur = look.hair;
        if (look.face == Face::Bear) {
            for (const double side : {-1.0, 1.0}) iso.ball({centre.x + side * r * 0.75, centre.y - r * 0.75}, r * 0.35, r * 0.35, fur);
        } else {
            for (const double side : {-1.0, 1.0})
                fillPolygon(picture, {{centre.x + side * r * 0.9, centre.y - r * 0.2}, {centre.x + side * r * 0.75, centre.y - r * 1.3},
                                      {centre.x + side * r * 0.15, centre.y - r * 0.8}},
                            fur);
        }
        iso.ball(centre, r, r * 0.92, fur);
        if (back) return;
        iso.ball({centre.x, centre.y + r * 0.35}, r * 0.45, r * 0.32, IsoCanvas::shade(fur, 1.35));
        iso.ball({centre.x, centre.y + r * 0.2}, r * 0.14, r * 0.1, EYE);
        eyes(picture, {centre.x, centre.y - r * 0.1}, r, blinking);
        if (look.face == Face::Cat)
            for (const double side : {-1.0, 1.0}) fillStroke(picture, {centre.x + side * r * 0.4, centre.y + r * 0.3}, {centre.x + side * r * 1.2, centre.y + r * 0.2}, 1, EYE);
        mouth(picture, {centre.x, centre.y + r * 0.1}, r * 0.8, mood, laughing);
        return;
    }
    // Long hair falls behind the head on both sides down to the shoulders, clear of the chin.
    if (look.longHair)
        for (const double side : {-1.0, 1.0}) iso.ball({centre.x + side * r * 0.78, centre.y + r * 0.35}, r * 0.42, r * 0.85, look.hair);
    iso.ball(centre, r, r, back ? look.hair : look.skin);
    if (!back) {
        // Hair over the forehead and the ears beside it.
        fillEllipse(picture, {int(centre.x - r), int(centre.y - r), int(2 * r), int(r * 1.0)}, look.hair);
        for (const double side : {-1.0, 1.0})
            fillEllipse(picture, {int(centre.x + side * r * 0.92 - 3), int(centre.y - 2), 6, 7}, look.skin);
        eyes(picture, centre, r, blinking);
        mouth(picture, centre, r, mood, laughing);
        for (const double side : {-1.0, 1.0})
            fillEllipse(picture, {int(centre.x + side * r * 0.6 - 3), int(centre.y + r * 0.2), 6, 3}, IsoCanvas::mix(look.skin, 0xFFF08080, 0.45));
    }
    switch (look.hat) {
        case Hat::None: break;
        case Hat::Chef:
            picture.fillRect({int(centre.x - r * 0.75), int(centre.y - r * 1.25), int(r * 1.5), int(r * 0.5)}, 0xFFFFFFFF);
            iso.ball({centre.x, centre.y - r * 1.55}, r * 0.85, r * 0.55, 0xFFFFFFFF);
            break;
        case Hat::Cap:
            fillEllipse(picture, {int(centre.x - r), int(centre.y - r * 1.1), int(2 * r), int(r * 1.0)}, 0xFF3F6FB5);
            picture.fillRect({int(centre.x - r * 1.1), int(centre.y - r * 0.45), int(r * 2.2), 3}, 0xFF2F5590);
            break;
        case Hat::Straw:
            fillEllipse(picture, {int(centre.x - r * 1.5), int(centre.y - r * 0.75), int(r * 3), int(r * 0.6)}, 0xFFC8A24A);
            iso.ball({centre.x, centre.y - r * 0.85}, r * 0.8, r * 0.5, 0xFFE2C266);
            picture.fillRect({int(centre.x - r * 0.8), int(centre.y - r * 0.7), int(r * 1.6), 3}, 0xFFC0392B);
            break;
    }
}

void drawTorso(BitmapData& picture, const Look& look, PointD hips, double width, double height, bool back, Pose pose) {
    IsoCanvas iso(picture, {0, 0});
    const double top = hips.y - height;
    if (look.backpack && !back)
        picture.fillRect({int(hips.x - width * 0.5 - 4), int(top + 2), int(width + 8), int(height * 0.9)}, 0xFF8A5A2E);
    const std::uint32_t armColour = IsoCanvas::shade(look.shirt, 0.85);
    const bool up = pose == Pose::Laugh;
    for (const double side : {-1.0, 1.0}) {
        const double swing = pose == Pose::StepLeft ? side * 5 : pose == Pose::StepRight ? -side * 5 : 0;
        const PointD shoulder{hips.x + side * width * 0.45, top + 4};
        const PointD hand = up ? PointD{hips.x + side * width * 0.95, top - height * 0.55}
                               : PointD{hips.x + side * width * 0.62 + swing * 0.3, hips.y - 2 + swing};
        fillStroke(picture, shoulder, hand, std::max(4.0, width * 0.22), armColour);
        iso.ball(hand, 3, 3, look.skin);
    }
    fillPolygon(picture, {{hips.x - width * 0.5, top}, {hips.x + width * 0.5, top}, {hips.x + width * 0.55, hips.y},
                          {hips.x - width * 0.55, hips.y}},
                IsoCanvas::shade(look.shirt, 0.7));
    fillPolygon(picture, {{hips.x - width * 0.5 + 1, top + 1}, {hips.x + width * 0.5 - 1, top + 1},
                          {hips.x + width * 0.55 - 1, hips.y}, {hips.x - width * 0.55 + 1, hips.y}},
                look.shirt);
    if (look.backpack && back)
        picture.fillRect({int(hips.x - width * 0.45), int(top + 3), int(width * 0.9), int(height * 0.85)}, 0xFF8A5A2E);
    if (look.hat == Hat::Chef && !back)
        picture.fillRect({int(hips.x - width * 0.35), int(top + height * 0.3), int(width * 0.7), int(height * 0.7)}, 0xFFFFFFFF);
}

void drawLeg(BitmapData& picture, const Look& look, PointD hip, double length, double width, double lift) {
    picture.fillRect({int(hip.x - width / 2), int(hip.y), int(width), int(length - lift - 3)}, look.trousers);
    picture.fillRect({int(hip.x - width / 2 - 1), int(hip.y + length - lift - 4), int(width + 3), 4}, SHOE);
}

// Legs and torso on the picture's bottom centre; returns where the head goes.
PointD drawBody(BitmapData& picture, const Look& look, Pose pose, bool back) {
    const Proportions p(look.height);
    const double cx = picture.width() / 2.0;
    const double feet = picture.height() - 1.0;
    const double width = look.height * 0.3;
    const double sitDrop = pose == Pose::Sit ? p.legs * 0.6 : 0;
    const PointD hips{cx, feet - p.legs + sitDrop};
    IsoCanvas iso(picture, {0, 0});
    iso.ball({cx, feet - 2}, width * 0.7, 3, 0x40000000);
    if (pose == Pose::Sit) {
        // Sitting on the ground, knees up in front.
        for (const double side : {-1.0, 1.0})
            fillStroke(picture, {cx + side * width * 0.22, hips.y - 2}, {cx + side * width * 0.3, feet - 4}, width * 0.3,
                       look.trousers);
        for (const double side : {-1.0, 1.0}) picture.fillRect({int(cx + side * width * 0.3 - 4), int(feet - 5), 8, 4}, SHOE);
    } else {
        drawLeg(picture, look, {cx - width * 0.22, hips.y - 2}, p.legs + 2, width * 0.3, pose == Pose::StepLeft ? 5 : 0);
        drawLeg(picture, look, {cx + width * 0.22, hips.y - 2}, p.legs + 2, width * 0.3, pose == Pose::StepRight ? 5 : 0);
    }
    drawTorso(picture, look, hips, width, p.torso, back, pose);
    const double bob = pose == Pose::StepLeft || pose == Pose::StepRight ? 1 : 0;
    return {cx, hips.y - p.torso - p.head * 0.9 - bob};
}

}  // namespace

Look FigurePainter::villagerLook(const std::string& assetName, const std::string& shownName, int height) {
    const std::uint32_t hash = hashOf(assetName);
    Look look;
    look.height = std::clamp(height, 40, 180);
    look.hair = HAIRS[hash % 5];
    look.shirt = SHIRTS[(hash >> 4) % 7];
    look.trousers = TROUSERS[(hash >> 8) % 4];
    look.longHair = (hash >> 12) % 3 == 0;
    if (contains(shownName, "할머니") || contains(shownName, "이장") || contains(shownName, "선생님")) look.hair = 0xFFC9C6C0;
    if (contains(shownName, "할머니") || contains(shownName, "엄마")) look.longHair = true;
    if (contains(shownName, "아빠") || contains(shownName, "이장")) look.hat = Hat::Straw;
    return look;
}

Look FigurePainter::guestLook(const std::string& assetName) {
    // Guests are drawn at 1.3 times their art (the bear and the cat at 1.5), the salesman at 1.4.
    Look look = villagerLook(assetName, "", 85);
    const std::string stem = assetName.rfind("s_", 0) == 0 ? assetName.substr(2) : assetName;
    if (stem == "guest_1") look.height = 62;
    if (stem == "guest_2") look.longHair = true;
    if (stem == "guest_3") { look.face = Face::Bear; look.hair = 0xFF8A5A32; look.shirt = 0xFFE8594F; look.trousers = 0xFF8A5A32; look.height = 75; }
    if (stem == "guest_4") { look.hat = Hat::Chef; look.shirt = 0xFFF4F4F4; }
    if (stem == "guest_5") { look.hat = Hat::Cap; look.backpack = true; }
    if (stem == "guest_6") { look.face = Face::Cat; look.hair = 0xFFF0A04B; look.height = 65; }
    if (stem == "guest_7") { look.shirt = 0xFF2E3A4E; look.trousers = 0xFF2E3A4E; }
    if (stem == "guest_8") { look.shirt = 0xFF8E2A3A; look.hair = 0xFF1E1E24; }
    if (stem == "guest_13") { look.hat = Hat::Straw; look.backpack = true; look.shirt = 0xFF6B8E3A; look.height = 95; }
    return look;
}

void FigurePainter::figure(BitmapData& picture, const Look& look, Pose pose, bool back) {
    const PointD headCentre = drawBody(picture, look, pose, back);
    drawHead(picture, look, headCentre, Proportions(look.height).head, back,
             pose == Pose::Laugh ? Mood::Pleased : Mood::Plain, pose == Pose::Laugh, pose == Pose::Blink);
}

void FigurePainter::body(BitmapData& picture, const Look& look) { drawBody(picture, look, Pose::Stand, false); }

void FigurePainter::head(BitmapData& picture, const Look& look, bool back, Mood mood) {
    // Room for a chef's hat above and a straw brim either side.
    const double r = std::min(picture.width() / 3.1, picture.height() / 3.2);
    drawHead(picture, look, {picture.width() / 2.0, picture.height() - r - 1}, r, back, mood, false, false);
}

void FigurePainter::torso(BitmapData& picture, const Look& look, bool back) {
    drawTorso(picture, look, {picture.width() / 2.0, double(picture.height() - TORSO_BELOW_HIPS)}, look.height * 0.3,
              Proportions(look.height).torso, back, Pose::Stand);
}

void FigurePainter::leg(BitmapData& picture, const Look& look) {
    drawLeg(picture, look, {picture.width() / 2.0, 0}, picture.height(), picture.width() - 2.0, 0);
}

}  // namespace orvo::assets
