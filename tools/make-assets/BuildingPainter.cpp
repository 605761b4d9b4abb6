/*
 * Paints the town's buildings as isometric pictures, from simple shapes laid over each other. A
 * name and an upgrade level become a Look through lookOf; building, riseOf and smokeOutlet then
 * derive their geometry from that Look, so they must be given the same one to agree. The remaining
 * painters draw fixed scenes that depend on little more than the footprint. Positions are
 * footprint units along gx and gy with z as height in pixels. Nothing sorts by depth here: later
 * shapes cover earlier ones, so the order of the calls is part of the drawing. No state is kept
 * between calls.
 */
#include "BuildingPainter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "PlaceholderPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using Look = BuildingPainter::Look;
using Door = BuildingPainter::Door;
using Extra = BuildingPainter::Extra;
using Emblem = BuildingPainter::Emblem;

// Colours are written as 0xAARRGGBB, so the leading FF makes them opaque.
constexpr std::uint32_t PAVING = 0xFFCDBE9C;
constexpr std::uint32_t WOOD = 0xFF8A5A32;
constexpr std::uint32_t GLASS = 0xFF8FD0EA;
constexpr std::uint32_t DARK = 0xFF3A2E28;
// How far the roof reaches past the walls, in footprint units. riseOf uses it too, because the
// overhang moves the ridge's far end up the picture.
constexpr double OVERHANG = 0.12;
// Height in pixels of the stack's mouth over the ridge. The stack and smokeOutlet share it, so
// smoke starts at the mouth; riseOf allows 50 for a stack, which must stay at least this large.
constexpr double STACK_ABOVE_RIDGE = 48;

// Gap between footprint edge and wall, capped at a quarter of the shorter side so that at least
// half of that side is left for the house. A 1 by 2 footprint gets 0.25 at most. Both building and
// smokeOutlet go through here, which keeps the smoke over the stack.
double insetOf(const Look& look, int w, int h) { return std::min(look.inset, std::min(w, h) * 0.25); }

// Fills in only the fields that the table varies; inset, emblem and upgrade keep the defaults of
// Look. A sign of 0 means that no sign is drawn.
Look look(std::uint32_t wall, std::uint32_t roof, double wallHeight, double roofHeight, Door door, int windows,
          Extra extra, std::uint32_t sign = 0) {
    Look result;
    result.wall = wall;
    result.roof = roof;
    result.wallHeight = wallHeight;
    result.roofHeight = roofHeight;
    result.door = door;
    result.windows = windows;
    result.extra = extra;
    result.sign = sign;
    return result;
}

// Works on its own copy and returns it, so it can wrap a call of look() inside the table. The
// emblem shows only if the look also has a sign colour.
Look withEmblem(Look look, BuildingPainter::Emblem emblem) {
    look.emblem = emblem;
    return look;
}

// Keys are matched whole by lookOf. The map is filled during static initialisation, so lookOf must
// not be called from a static initialiser in another source file, where the order is not fixed.
const std::map<std::string, Look> LOOKS = {
    {"house_1", look(0xFFF3E6C8, 0xFFC8453A, 80, 70, Door::Plain, 2, Extra::Chimney)},
    {"h_244", look(0xFFB8443A, 0xFF5E5E66, 70, 45, Door::Wide, 0, Extra::None)},
    // The three garages: a steel shed with a roll-up door, a sandstone one under a green roof, a
    // timber one under a maroon roof; each with its own sign over the door.
    {"h_245", look(0xFF9DB3C4, 0xFF56677A, 66, 22, Door::Wide, 1, Extra::None, 0xFFE53935)},
    {"h_246", look(0xFFE3CFA0, 0xFF3D8B5A, 70, 34, Door::Wide, 2, Extra::None, 0xFF1E88E5)},
    {"h_247", look(0xFFA5713F, 0xFF8E2A3A, 62, 44, Door::Wide, 1, Extra::Logs, 0xFFFFB300)},
    {"ho_26", look(0xFFF6E7B8, 0xFF3F87C9, 64, 40, Door::Counter, 1, Extra::Awning, 0xFFE85A4F)},
    {"gacha_house_1", look(0xFFF7C6DA, 0xFF9B59B6, 64, 36, Door::Plain, 1, Extra::Capsule)},
    {"station_1", look(0xFFEFE2C0, 0xFF3D8B5A, 64, 42, Door::Plain, 3, Extra::Platform, 0xFFFFFFFF)},
    {"pethouse_dog", look(0xFFE9D2A8, 0xFFC8453A, 30, 22, Door::Arch, 0, Extra::None)},
    {"pethouse_log", look(0xFFA5713F, 0xFF4F8A3E, 30, 22, Door::Arch, 0, Extra::Logs)},
    // The co-op farm, an ochre barn under a sprout sign; the village workshop, a log house under a
    // hammer sign.
    {"coop_1", withEmblem(look(0xFFE0A94A, 0xFFB5533C, 64, 52, Door::Wide, 2, Extra::None, 0xFFF4D35E), Emblem::Sprout)},
    {"coop_2", withEmblem(look(0xFFE8D9B5, 0xFF6C7A3A, 64, 46, Door::Plain, 3, Extra::Logs, 0xFF8FC46A), Emblem::Hammer)},
};

// Walls, roof and sign of a factory follow its name, so two factories side by side look different.
Look factoryLook(const std::string& assetName) {
    // The sign takes this colour as it is, while the wall is only tinted with it. The roof hashes
    // the name with "roof" appended, which gives it a colour of its own that is still the same on
    // each run.
    const std::uint32_t colour = PlaceholderPainter::colorOf(assetName);
    return look(IsoCanvas::mix(0xFFE6D8BC, colour, 0.25), IsoCanvas::shade(PlaceholderPainter::colorOf(assetName + "roof"), 0.7),
                74, 34, Door::Wide, 2, Extra::Smokestack, colour);
}

// Lays a white frame on the lower right wall, then glass inset by 0.04 and 3 pixels, then the
// middle bar. The opening must be wider than 0.08 and taller than 6 pixels for glass to remain.
void window(IsoCanvas& iso, double gx, double gy0, double gy1, double z0, double z1) {
    iso.face(iso.rightFace(gx, gy0, gy1, z0, z1), 0xFFFFFFFF);
    iso.fill(iso.rightFace(gx, gy0 + 0.04, gy1 - 0.04, z0 + 3, z1 - 3), GLASS);
    fillStroke(iso.bitmap(), iso.at(gx, (gy0 + gy1) / 2, z0 + 3), iso.at(gx, (gy0 + gy1) / 2, z1 - 3), 1.5, 0xFFFFFFFF);
}

// Draws the door in the middle of the gable wall at gy. Its sizes are fractions of the wall's
// width and height, so a door grows along with the wall when upgrades raise it.
void door(IsoCanvas& iso, const Look& look, double x0, double x1, double gy) {
    const double width = x1 - x0;
    const double mid = (x0 + x1) / 2;
    BitmapData& picture = iso.bitmap();
    switch (look.door) {
        case Door::None: return;
        case Door::Plain: {
            // A wall 1.5 wide gives a half width of 0.21; from about 1.57 on, the cap of 0.22
            // holds, so large houses keep a door of ordinary size.
            const double half = std::min(0.22, width * 0.14);
            iso.face(iso.leftFace(gy, mid - half, mid + half, 0, look.wallHeight * 0.62), WOOD);
            picture.fillRect({int(iso.at(mid + half * 0.6, gy, look.wallHeight * 0.3).x), int(iso.at(mid + half * 0.6, gy, look.wallHeight * 0.3).y), 3, 3}, 0xFFF2C94C);
            return;
        }
        case Door::Wide: {
            const double half = width * 0.3;
            const double top = look.wallHeight * 0.72;
            iso.face(iso.leftFace(gy, mid - half, mid + half, 0, top), IsoCanvas::shade(look.wall, 0.55));
            // Boards of a barn door, or the slats of a roll-up door.
            for (int i = 1; i < 6; ++i)
                fillStroke(picture, iso.at(mid - half, gy, top * i / 6), iso.at(mid + half, gy, top * i / 6), 1.3,
                           IsoCanvas::shade(look.wall, 0.4));
            return;
        }
        case Door::Arch: {
            const PointD bottom = iso.at(mid, gy, 0);
            const PointD top = iso.at(mid, gy, look.wallHeight * 0.7);
            // Turns 22% of the wall's width into pixels, at 50 pixels across per footprint unit,
            // because the ellipse and polygon below are drawn in picture coordinates.
            const double rx = 50 * width * 0.22;
            fillEllipse(picture, {int(top.x - rx), int(top.y - rx * 0.5), int(2 * rx), int(rx * 1.6)}, DARK);
            fillPolygon(picture, {{top.x - rx, top.y + rx * 0.3}, {top.x + rx, top.y + rx * 0.3 - rx},
                                  {bottom.x + rx, bottom.y - rx}, {bottom.x - rx, bottom.y}},
                        DARK);
            return;
        }
        case Door::Counter: {
            const double half = width * 0.34;
            // The dark opening comes first, then the ledge that sticks out 0.12 in front of the
            // wall, then the goods on top of it. The ledge ends at 0.3 of the wall height, exactly
            // where the opening begins.
            iso.face(iso.leftFace(gy, mid - half, mid + half, look.wallHeight * 0.3, look.wallHeight * 0.72), DARK);
            iso.box(mid - half, gy, mid + half, gy + 0.12, look.wallHeight * 0.22, look.wallHeight * 0.3, WOOD);
            for (int i = 0; i < 4; ++i)
                iso.ball(iso.at(mid - half + 0.15 + i * half * 0.5, gy + 0.06, look.wallHeight * 0.34), 5, 4,
                         i % 2 ? 0xFFE5432F : 0xFFF2D13A);
            return;
        }
    }
}

// The two slopes of a gabled roof whose ridge runs along gy over the middle of [x0, x1].
void roof(IsoCanvas& iso, const Look& look, double x0, double x1, double y0, double y1) {
    BitmapData& picture = iso.bitmap();
    const double xm = (x0 + x1) / 2;
    const double eave = look.wallHeight;
    const double ridge = eave + look.roofHeight;
    const double o = OVERHANG;
    const std::uint32_t colour = look.roof;
    // The eaves lie 6 pixels below the wall top because the slope carries on past the wall. The
    // left slope is painted lighter than the right one, as if lit from the left.
    iso.face({iso.at(x0 - o, y0 - o, eave - 6), iso.at(xm, y0 - o, ridge), iso.at(xm, y1 + o, ridge), iso.at(x0 - o, y1 + o, eave - 6)},
             IsoCanvas::shade(colour, 1.12));
    iso.face({iso.at(xm, y0 - o, ridge), iso.at(x1 + o, y0 - o, eave - 6), iso.at(x1 + o, y1 + o, eave - 6), iso.at(xm, y1 + o, ridge)},
             IsoCanvas::shade(colour, 0.82));
    // Rows of tiles on the right slope at a quarter, half and three quarters of the way down. With
    // an eave of 80 and a ridge of 150 the full drop is 76, so the middle row lies at 112.
    // Quarters are exact in binary, so t reaches 1 exactly and no row falls on the eave.
    for (double t = 0.25; t < 1; t += 0.25)
        fillStroke(picture, iso.at(xm + (x1 + o - xm) * t, y0 - o, ridge - (ridge - eave + 6) * t),
                   iso.at(xm + (x1 + o - xm) * t, y1 + o, ridge - (ridge - eave + 6) * t), 1.2, IsoCanvas::shade(colour, 0.62));
}

// Draws within a radius of about r around c, in picture pixels. The minimum stroke widths keep
// thin parts visible on small signs: at r = 6.6 the sprout's stem would be 1.32 wide and is drawn
// at 1.5.
void emblem(BitmapData& picture, BuildingPainter::Emblem emblem, PointD c, double r) {
    switch (emblem) {
        case BuildingPainter::Emblem::None: break;
        case BuildingPainter::Emblem::Sprout:
            fillStroke(picture, {c.x, c.y + r}, {c.x, c.y - r * 0.2}, std::max(1.5, r * 0.2), 0xFF2E7D32);
            fillEllipse(picture, {int(c.x - r), int(c.y - r * 0.7), int(r), int(r * 0.6)}, 0xFF43A047);
            fillEllipse(picture, {int(c.x), int(c.y - r * 0.9), int(r), int(r * 0.6)}, 0xFF2E7D32);
            break;
        case BuildingPainter::Emblem::Hammer:
            // Handle first, so that the head covers its upper end.
            fillStroke(picture, {c.x - r * 0.6, c.y + r * 0.8}, {c.x + r * 0.3, c.y - r * 0.3}, std::max(1.5, r * 0.25), 0xFF8A5A32);
            fillStroke(picture, {c.x - r * 0.1, c.y - r * 0.8}, {c.x + r * 0.8, c.y + r * 0.1}, std::max(2.0, r * 0.4), 0xFF5A5A60);
            break;
    }
}

// The pole rises 34 pixels from top, which is its foot on the ridge; riseOf reserves 40 for it.
void flag(IsoCanvas& iso, PointD top, std::uint32_t colour) {
    BitmapData& picture = iso.bitmap();
    fillStroke(picture, top, {top.x, top.y - 34}, 2, 0xFF5A5A5A);
    fillPolygon(picture, {{top.x + 1, top.y - 34}, {top.x + 22, top.y - 28}, {top.x + 1, top.y - 21}}, colour);
}

}  // namespace

// Picks the look by name: a "factory" prefix first, then the table, then a plain house whose roof
// colour comes from the name. The result is a copy, so the upgrade changes below leave the table
// as it was.
Look BuildingPainter::lookOf(const std::string& assetName, int upgrade) {
    Look result;
    if (assetName.rfind("factory", 0) == 0) {
        // Cuts off the upgrade suffix so a factory keeps its colours as it grows: "factory_3_up2"
        // is hashed as "factory_3". Without "_up", find returns npos and substr keeps the whole
        // name.
        result = factoryLook(assetName.substr(0, assetName.find("_up")));
    } else if (const auto known = LOOKS.find(assetName); known != LOOKS.end()) {
        result = known->second;
    } else {
        result = look(0xFFEDE0C4, PlaceholderPainter::colorOf(assetName), 64, 40, Door::Plain, 2, Extra::None);
    }
    result.upgrade = upgrade;
    // Raising the wall lifts everything measured from it, such as roof, sign, stack and smoke
    // outlet. A wall of 80 at upgrade 2 becomes 96.
    result.wallHeight += 8 * upgrade;
    return result;
}

// Gives the room in pixels needed above the footprint's far corner. The ridge's far end already
// lies 25 pixels down the picture per footprint unit, which is taken off the building's height. A
// factory with w = 2, an inset of 0.12 and no upgrade needs 158 - 25 + 6 = 139.
double BuildingPainter::riseOf(const Look& look, int w) {
    // Each allowance must cover what building puts over the ridge: 48 for the stack, 52 for the
    // capsule ball, 14 for the chimney. Extras and flag both start at the ridge, so the larger one
    // counts, not their sum.
    const double extra = look.extra == Extra::Smokestack ? 50 : look.extra == Extra::Capsule ? 60 : 30;
    const double flagpole = look.upgrade > 0 ? 40 : 0;
    const double top = look.wallHeight + look.roofHeight + std::max(extra, flagpole);
    return std::max(20.0, top - 25 * (w / 2.0 + look.inset - OVERHANG) + 6);
}

// Paints ground, walls and roof, then the details lying on them, then extras and flag. An extra
// that overlaps the roof or the gable has to come after them or it would be painted over.
void BuildingPainter::building(IsoCanvas& iso, int w, int h, const Look& look) {
    BitmapData& picture = iso.bitmap();
    const double m = insetOf(look, w, h);
    const double x0 = m, x1 = w - m, y0 = m, y1 = h - m;
    const double xm = (x0 + x1) / 2;
    const double eave = look.wallHeight;
    const double ridge = eave + look.roofHeight;

    // A platform is a slab 4 pixels high over the whole footprint and replaces the paving. A
    // building on a single tile gets neither.
    if (look.extra == Extra::Platform) {
        iso.box(0, 0, w, h, 0, 4, PAVING);
    } else if (w * h > 1) {
        iso.fill(iso.flat(0.04, 0.04, w - 0.04, h - 0.04), IsoCanvas::withAlpha(PAVING, 0xFF));
    }
    // The long side facing the lower right, then the roof, then the gable end facing the lower left,
    // which stands in front of the roof's slopes.
    iso.face(iso.rightFace(x1, y0, y1, 0, eave), IsoCanvas::shade(look.wall, 0.78));
    roof(iso, look, x0, x1, y0, y1);
    iso.face({iso.at(x0, y1, 0), iso.at(x1, y1, 0), iso.at(x1, y1, eave), iso.at(xm, y1, ridge), iso.at(x0, y1, eave)},
             IsoCanvas::shade(look.wall, 0.95));
    // The roof's edge over the gable.
    fillStroke(picture, iso.at(x0 - OVERHANG, y1 + OVERHANG * 0.5, eave - 6), iso.at(xm, y1 + OVERHANG * 0.5, ridge), 3,
               IsoCanvas::shade(look.roof, 0.7));
    fillStroke(picture, iso.at(xm, y1 + OVERHANG * 0.5, ridge), iso.at(x1 + OVERHANG, y1 + OVERHANG * 0.5, eave - 6), 3,
               IsoCanvas::shade(look.roof, 0.7));
    // Seams between logs, drawn before windows and door so that those cover them. An eave of 62
    // gives six seams, at 8 to 53; one upgrade lifts it to 70 and adds a seventh at 62.
    if (look.extra == Extra::Logs)
        for (double z = 8; z < eave; z += 9) {
            fillStroke(picture, iso.at(x1, y0, z), iso.at(x1, y1, z), 1.2, IsoCanvas::shade(look.wall, 0.55));
            fillStroke(picture, iso.at(x0, y1, z), iso.at(x1, y1, z), 1.2, IsoCanvas::shade(look.wall, 0.6));
        }
    // Each window gets an equal share of the wall. With a span of 0.9 it starts 0.27 in and is
    // 0.36 wide, leaving 0.27 on the other side. The division by the window count is never reached
    // when the count is 0.
    for (int i = 0; i < look.windows; ++i) {
        const double span = (y1 - y0) / look.windows;
        const double gy0 = y0 + span * i + span * 0.3;
        window(iso, x1, gy0, gy0 + std::min(0.4, span * 0.4), eave * 0.38, eave * 0.75);
    }
    door(iso, look, x0, x1, y1);
    if (look.sign != 0) {
        const PointD centre = iso.at(xm, y1, eave + look.roofHeight * 0.35);
        // Grows with the shorter side up to 16 pixels: 12 for a side of 2, 15 for 3, and the cap
        // from 4 on. The coloured disc is smaller than the white one, which leaves a white rim.
        const double radius = std::min(16.0, 6.0 + 3 * std::min(w, h));
        iso.ball(centre, radius, radius, 0xFFFFFFFF);
        iso.ball(centre, radius * 0.7, radius * 0.7, look.sign);
        emblem(picture, look.emblem, centre, radius * 0.55);
    }
    switch (look.extra) {
        // The foot starts 30 pixels below the ridge because the chimney stands part of the way
        // down the right slope.
        case Extra::Chimney: iso.box(xm + (x1 - xm) * 0.35, y0 + 0.2, xm + (x1 - xm) * 0.35 + 0.25, y0 + 0.45, ridge - 30, ridge + 14, 0xFFA0523D); break;
        case Extra::Smokestack: {
            // Through the lower right slope, near the right corner, so it stands in front of the roof.
            const double sx = x1 - 0.5;
            const double sy = y0 + 0.1;
            // The offsets 0.5 and 0.1 and the width 0.35 are repeated in smokeOutlet; change them
            // together.
            iso.box(sx, sy, sx + 0.35, sy + 0.35, eave, ridge + STACK_ABOVE_RIDGE, 0xFFB5533C);
            // Light bands at 10, 22, 34 and 46 pixels above the ridge, all on the part that stands
            // clear of the roof.
            for (double z = ridge + 10; z < ridge + STACK_ABOVE_RIDGE; z += 12)
                fillStroke(picture, iso.at(sx, sy + 0.35, z), iso.at(sx + 0.35, sy + 0.35, z), 2, 0xFFEFE6DA);
            break;
        }
        case Extra::Awning: {
            const double ay = y1 + 0.45;
            // Six strips slope from the wall down to 0.45 in front of it. The even ones take the
            // sign colour, so a look with an awning needs one.
            for (int i = 0; i < 6; ++i) {
                const double a = x0 + (x1 - x0) * i / 6;
                const double b = x0 + (x1 - x0) * (i + 1) / 6;
                iso.fill({iso.at(a, y1, eave * 0.85), iso.at(b, y1, eave * 0.85), iso.at(b, ay, eave * 0.62), iso.at(a, ay, eave * 0.62)},
                         i % 2 ? 0xFFFFFFFF : look.sign);
            }
            break;
        }
        case Extra::Capsule: {
            // Raised by its own radius, so the ball rests on the ridge.
            const PointD centre = iso.at(xm, (y0 + y1) / 2, ridge + 26);
            iso.ball(centre, 26, 26, 0xFFFFFFFF);
            fillEllipse(picture, {int(centre.x - 25), int(centre.y - 25), 50, 25}, 0xFFE84393);
            fillStroke(picture, {centre.x - 25, centre.y}, {centre.x + 25, centre.y}, 2.5, 0xFF8E2A5E);
            break;
        }
        case Extra::Platform: {
            // The same point as the sign's centre: the station's white sign serves as the clock
            // face, and the hands are drawn over it here.
            const PointD clock = iso.at(xm, y1, eave + look.roofHeight * 0.35);
            fillStroke(picture, clock, {clock.x, clock.y - 6}, 1.5, DARK);
            fillStroke(picture, clock, {clock.x + 5, clock.y}, 1.5, DARK);
            // Posts one unit apart along the front edge, starting on top of the slab at 4; a width
            // of 3 gets three.
            for (double gx = 0.3; gx < w; gx += 1.0) iso.box(gx, h - 0.3, gx + 0.12, h - 0.18, 4, 40, 0xFF6B6B6B);
            break;
        }
        default: break;
    }
    // Odd upgrades fly a yellow flag, even ones a blue flag.
    if (look.upgrade > 0) flag(iso, iso.at(xm, (y0 + y1) / 2, ridge), look.upgrade % 2 ? 0xFFF2C94C : 0xFF4A90D9);
}

// Centre of the stack's mouth: the stack's corner plus half its width of 0.35. With w = 3 and an
// inset of 0.12 that is gx 2.555 and gy 0.395. It does not check that the look has a stack, so
// that is up to the caller.
PointD BuildingPainter::smokeOutlet(const IsoCanvas& iso, int w, int h, const Look& look) {
    const double m = insetOf(look, w, h);
    return iso.at(w - m - 0.5 + 0.175, m + 0.1 + 0.175, look.wallHeight + look.roofHeight + STACK_ABOVE_RIDGE);
}

// Furnishes the strip between gy0 and gy1, placing things around its middle line. One group is
// fixed to the left edge and the other to w, so a wider yard only widens the gap between them.
void BuildingPainter::coopYard(IsoCanvas& iso, const std::string& assetName, int w, double gy0, double gy1) {
    BitmapData& picture = iso.bitmap();
    const double mid = (gy0 + gy1) / 2;
    // Tests the prefix, so names with a suffix match as well; any other name gets the workshop's
    // yard.
    if (assetName.rfind("coop_1", 0) == 0) {
        // A crate of vegetables at the left end, hay bales stacked at the right end.
        iso.box(0.15, mid - 0.25, 0.6, mid + 0.2, 0, 14, WOOD);
        const std::uint32_t produce[] = {0xFFF07F24, 0xFFE5432F, 0xFF5DBB63, 0xFFF2D13A};
        for (int i = 0; i < 4; ++i) iso.ball(iso.at(0.25 + i * 0.1, mid - 0.05 + (i % 2) * 0.12, 16), 4.5, 4, produce[i]);
        // Two bales lie on the ground, and the third sits 18 pixels up, the height of one bale,
        // shifted by 0.12 so the stack looks uneven.
        for (int bale = 0; bale < 3; ++bale) {
            const double gx = w - 0.65 + (bale == 2 ? 0.12 : 0);
            const double gy = mid - 0.45 + (bale % 2) * 0.45;
            const double z = bale == 2 ? 18 : 0;
            iso.box(gx, gy, gx + 0.5, gy + 0.4, z, z + 18, 0xFFE2C266);
            fillStroke(picture, iso.at(gx, gy + 0.4, z + 9), iso.at(gx + 0.5, gy + 0.4, z + 9), 1.2, 0xFFB8963E);
        }
        return;
    }
    // A pile of logs at the left end, a workbench with a saw at the right end.
    for (int row = 0; row < 3; ++row)
        for (int log = 0; log < 3 - row; ++log) {
            // Rows of three, two and one log. Each row moves by 0.11, half the spacing of 0.22, so
            // its logs lie in the hollows of the row below.
            const double gy = mid - 0.35 + log * 0.22 + row * 0.11;
            const PointD end = iso.at(0.6, gy, 5 + row * 9);
            fillStroke(picture, iso.at(0.12, gy, 5 + row * 9), end, 9, IsoCanvas::shade(WOOD, 0.85));
            iso.ball(end, 5, 5, 0xFFD9B98A);
        }
    iso.box(w - 0.6, mid - 0.5, w - 0.2, mid + 0.3, 14, 19, WOOD);
    for (const double gx : {w - 0.58, w - 0.28})
        for (const double gy : {mid - 0.45, mid + 0.2}) iso.box(gx, gy, gx + 0.06, gy + 0.06, 0, 14, IsoCanvas::shade(WOOD, 0.7));
    fillPolygon(picture, {iso.at(w - 0.45, mid - 0.35, 20), iso.at(w - 0.45, mid + 0.1, 20), iso.at(w - 0.45, mid + 0.1, 28)}, 0xFFB0B8C0);
}

// Built from back to front: posts, frame, panel, notes with their pins, and last the small roof,
// which covers the tops of the posts.
void BuildingPainter::noticeBoard(IsoCanvas& iso, int w, int h) {
    BitmapData& picture = iso.bitmap();
    iso.fill(iso.flat(0.04, 0.04, w - 0.04, h - 0.04), PAVING);
    const double gy = h / 2.0;
    const double a = w * 0.15, b = w * 0.85;
    iso.box(a, gy - 0.08, a + 0.15, gy + 0.08, 0, 110, WOOD);
    iso.box(b - 0.15, gy - 0.08, b, gy + 0.08, 0, 110, WOOD);
    iso.face(iso.leftFace(gy + 0.09, a + 0.1, b - 0.1, 40, 100), 0xFFB07A45);
    iso.fill(iso.leftFace(gy + 0.1, a + 0.2, b - 0.2, 46, 94), 0xFFD9B98A);
    const std::uint32_t notes[] = {0xFFFFFFFF, 0xFFFFF2A8, 0xFFCDEBFF, 0xFFFFD6D6, 0xFFFFFFFF};
    for (int i = 0; i < 5; ++i) {
        // With w = 3 the notes start 0.33 apart and are 0.3 wide, so neighbours just clear each
        // other. The alternating heights make them look pinned up by hand.
        const double gx = a + 0.3 + i * (b - a - 0.6) / 4.5;
        const double z = i % 2 ? 56 : 70;
        iso.fill(iso.leftFace(gy + 0.11, gx, gx + 0.3, z, z + 18), notes[i]);
        picture.fillRect({int(iso.at(gx + 0.15, gy + 0.11, z + 16).x), int(iso.at(gx + 0.15, gy + 0.11, z + 16).y), 3, 3}, 0xFFD9473C);
    }
    iso.face({iso.at(a - 0.15, gy - 0.35, 108), iso.at(b + 0.15, gy - 0.35, 108), iso.at(b + 0.15, gy + 0.3, 98),
              iso.at(a - 0.15, gy + 0.3, 98)},
             0xFFB5533C);
}

// Takes no size because all coordinates are fixed around the middle of one tile. The translucent
// shadow goes first so that the post stands on it.
void BuildingPainter::postBox(IsoCanvas& iso) {
    BitmapData& picture = iso.bitmap();
    iso.groundEllipse(0.5, 0.5, 18, 8, 0x40202020);
    iso.box(0.45, 0.45, 0.55, 0.55, 0, 44, 0xFF6B6B6B);
    iso.box(0.32, 0.35, 0.68, 0.65, 44, 84, 0xFFD9342B);
    const PointD slot = iso.at(0.45, 0.65, 72);
    fillStroke(picture, slot, iso.at(0.6, 0.65, 72), 2.5, DARK);
    iso.face({iso.at(0.3, 0.33, 84), iso.at(0.7, 0.33, 84), iso.at(0.7, 0.67, 84), iso.at(0.5, 0.67, 96), iso.at(0.3, 0.67, 84)},
             0xFFB02A22);
}

// The rear posts come before the table and the front posts after it, so the goods appear between
// them. The canopy comes last and falls from 96 at the back to 78 at the front.
void BuildingPainter::marketStall(IsoCanvas& iso, int w, int h) {
    BitmapData& picture = iso.bitmap();
    iso.fill(iso.flat(0.04, 0.04, w - 0.04, h - 0.04), PAVING);
    const double a = 0.35, b = w - 0.35, c = 0.35, d = h - 0.35;
    for (const auto& [gx, gy] : {std::pair{a, c}, {b, c}}) iso.box(gx, gy, gx + 0.08, gy + 0.08, 0, 92, WOOD);
    // Crates of produce on a table.
    iso.box(a + 0.2, c + 0.5, b - 0.2, d - 0.3, 0, 34, WOOD);
    const std::uint32_t produce[] = {0xFFE5432F, 0xFFF2D13A, 0xFF7BC043, 0xFFF07F24};
    for (int i = 0; i < 4; ++i) {
        const double gx = a + 0.35 + i * (b - a - 0.7) / 4;
        iso.box(gx, c + 0.7, gx + 0.45, d - 0.5, 34, 44, 0xFFC89A5C);
        for (int k = 0; k < 3; ++k) iso.ball(iso.at(gx + 0.1 + k * 0.13, c + 0.95, 48), 6, 5, produce[i]);
    }
    for (const auto& [gx, gy] : {std::pair{a, d}, {b, d}}) iso.box(gx, gy, gx + 0.08, gy + 0.08, 0, 80, WOOD);
    for (int i = 0; i < 8; ++i) {
        const double p = a - 0.1 + (b - a + 0.2) * i / 8;
        const double q = a - 0.1 + (b - a + 0.2) * (i + 1) / 8;
        iso.fill({iso.at(p, c - 0.1, 96), iso.at(q, c - 0.1, 96), iso.at(q, d + 0.2, 78), iso.at(p, d + 0.2, 78)},
                 i % 2 ? 0xFFFFFFFF : 0xFF3F9BD9);
    }
    // Scallops along the hem, one centred under each stripe. Their colours are swapped against the
    // stripes so that they stand out.
    for (int i = 0; i < 8; ++i) {
        const double p = a - 0.1 + (b - a + 0.2) * (i + 0.5) / 8;
        const PointD hem = iso.at(p, d + 0.2, 78);
        fillEllipse(picture, {int(hem.x - 7), int(hem.y - 4), 14, 9}, i % 2 ? 0xFF3F9BD9 : 0xFFFFFFFF);
    }
}

// An empty lot: ground, a rope around it, corner posts and a sign in the middle.
void BuildingPainter::plot(IsoCanvas& iso, int w, int h) {
    BitmapData& picture = iso.bitmap();
    iso.fill(iso.flat(0.1, 0.1, w - 0.1, h - 0.1), 0xFFB39A6A);
    const PointD corners[] = {iso.at(0.15, 0.15), iso.at(w - 0.15, 0.15), iso.at(w - 0.15, h - 0.15), iso.at(0.15, h - 0.15)};
    // The modulo joins the last corner to the first. The rope hangs at 16 pixels and the posts, 22
    // high, are drawn afterwards to cover its ends.
    for (int i = 0; i < 4; ++i) {
        const PointD a = corners[i];
        const PointD b = corners[(i + 1) % 4];
        fillStroke(picture, {a.x, a.y - 16}, {b.x, b.y - 16}, 1.6, 0xFFF3EDE0);
    }
    for (const PointD& c : corners) fillStroke(picture, c, {c.x, c.y - 22}, 3, WOOD);
    const PointD sign = iso.at(w * 0.5, h * 0.5);
    fillStroke(picture, sign, {sign.x, sign.y - 46}, 3, WOOD);
    iso.face(iso.leftFace(h * 0.5, w * 0.5 - 0.35, w * 0.5 + 0.35, 30, 56), 0xFFF6E7C1);
    fillStroke(picture, iso.at(w * 0.5 - 0.2, h * 0.5, 47), iso.at(w * 0.5 + 0.2, h * 0.5, 47), 2, 0xFF9E9070);
    fillStroke(picture, iso.at(w * 0.5 - 0.2, h * 0.5, 39), iso.at(w * 0.5 + 0.1, h * 0.5, 39), 2, 0xFF9E9070);
}

void BuildingPainter::constructionSite(IsoCanvas& iso, int w, int h) {
    BitmapData& picture = iso.bitmap();
    iso.fill(iso.flat(0.04, 0.04, w - 0.04, h - 0.04), 0xFFA98B5E);
    const double x0 = 0.4, x1 = w - 0.4, y0 = 0.4, y1 = h - 0.4;
    // Half-built walls of brick, lower towards the front.
    iso.box(x0, y0, x1, y0 + 0.25, 0, 62, 0xFFC2674A);
    iso.box(x0, y0, x0 + 0.25, y1, 0, 48, 0xFFC2674A);
    iso.box(x1 - 0.25, y0, x1, y1, 0, 30, 0xFFC2674A);
    // Scaffolding poles and boards along the front.
    const std::uint32_t pole = 0xFFE0B04A;
    // The 0.01 lets the last pole through when the added steps land slightly past x1. With w = 3
    // the poles stand at 0.4, 1.13, 1.87 and 2.6. The step must stay positive for the loop to end,
    // which holds from w = 1 on.
    for (double gx = x0; gx <= x1 + 0.01; gx += (x1 - x0) / 3) fillStroke(picture, iso.at(gx, y1), iso.at(gx, y1, 110), 3, pole);
    for (double gy = y0; gy <= y1 + 0.01; gy += (y1 - y0) / 3) fillStroke(picture, iso.at(x1 + 0.1, gy), iso.at(x1 + 0.1, gy, 110), 3, pole);
    for (const double z : {40.0, 80.0}) {
        iso.face(iso.leftFace(y1, x0, x1, z, z + 6), 0xFFB58A52);
        iso.face(iso.rightFace(x1 + 0.1, y0, y1, z, z + 6), 0xFF9E7444);
    }
    fillStroke(picture, iso.at(x0, y1, 0), iso.at(x1, y1, 110), 2, pole);
    // A stack of planks and a pile of bricks in front, and a striped barrier post.
    iso.box(0.2, h - 0.55, 1.1, h - 0.2, 0, 14, 0xFFC8A06A);
    iso.box(w - 1.0, h - 0.7, w - 0.35, h - 0.25, 0, 18, 0xFFB5533C);
    // Four blocks of 10 pixels stacked from the ground up, orange at the bottom, make a post 40
    // high.
    for (int i = 0; i < 4; ++i) iso.box(w * 0.5 - 0.1, h - 0.2, w * 0.5, h - 0.1, i * 10, i * 10 + 10, i % 2 ? 0xFFFFFFFF : 0xFFE8772E);
}

}  // namespace orvo::assets
