/*
 * Builds trucks and a train out of solid boxes in isometric space, drawing straight onto the
 * canvas it is given. Nothing is sorted by depth: a later shape covers an earlier one, so shadow
 * and track come first, then the boxes from far to near with the details on their faces. Larger gx
 * and larger gy both lie nearer the viewer, so windows go on the left face, a plane of constant
 * gy, and on the right face, a plane of constant gx.
 */
#include "VehiclePainter.h"

#include <cmath>

namespace orvo::assets {
namespace {

using platform::BitmapData;

constexpr std::uint32_t TYRE = 0xFF2B2B2B;
constexpr std::uint32_t GLASS = 0xFF9FD8F0;

struct TruckLook {
    std::uint32_t cab;
    std::uint32_t cargo;
    bool openBed;
    double length;  // cells
};

// Names are matched by their beginning, so a longer name that starts with truck_2 takes that look
// as well. A name with neither prefix gets the short truck with the open bed.
TruckLook truckLook(const std::string& assetName) {
    if (assetName.rfind("truck_2", 0) == 0) return {0xFFD9473C, 0xFFE9D9B5, false, 1.5};
    if (assetName.rfind("truck_3", 0) == 0) return {0xFF3F7FC4, 0xFFF4F6F8, false, 1.4};
    return {0xFF4A9BD9, 0xFFA5713F, true, 1.2};
}

// A wheel on the face towards the lower right (the plane gx), at gy.
void wheel(IsoCanvas& iso, double gx, double gy) {
    const PointD c = iso.at(gx, gy, 9);
    iso.ball(c, 7, 9, TYRE);
    iso.ball(c, 3, 4, 0xFFBDBDBD);
}

}  // namespace

void VehiclePainter::truck(IsoCanvas& iso, const std::string& assetName, bool away) {
    const TruckLook look = truckLook(assetName);
    const double half = look.length / 2;
    const double side = 0.28;
    const double cabLength = 0.42;
    iso.groundEllipse(0, 0, 44 * look.length * 0.6, 18, 0x40202020);
    // Towards the viewer the cab leads at the large gy end; away from it, the cab is at the far end.
    const double cab0 = away ? -half : half - cabLength;
    // Cab and cargo share the length with a gap of 0.04 between them. At length 1.5 towards the
    // viewer, the cargo runs from -0.75 to 0.29 and the cab from 0.33 to 0.75; away, the cab runs
    // from -0.75 to -0.33 and the cargo from -0.29 to 0.75.
    const double cargo0 = away ? -half + cabLength + 0.04 : -half;
    const double cargo1 = cargo0 + look.length - cabLength - 0.04;
    auto cab = [&] {
        iso.box(-side, cab0, side, cab0 + cabLength, 5, 38, look.cab);
        // The upper cab is set in by 0.04 at both ends and 0.02 at the right side. The panes below
        // use the same offsets, so they lie flush on its faces; change them together.
        iso.box(-side, cab0 + 0.04, side - 0.02, cab0 + cabLength - 0.04, 38, 56, look.cab);
        if (!away) iso.fill(iso.leftFace(cab0 + cabLength - 0.04, -side + 0.06, side - 0.08, 40, 54), GLASS);
        iso.fill(iso.rightFace(side - 0.02, cab0 + 0.08, cab0 + cabLength - 0.1, 40, 53), GLASS);
        if (!away)
            for (const double gx : {-side + 0.06, side - 0.1})
                iso.ball(iso.at(gx, cab0 + cabLength, 18), 3, 3, 0xFFFFF3B0);
    };
    auto cargo = [&] {
        if (look.openBed) {
            iso.box(-side, cargo0, side, cargo1, 5, 22, look.cargo);
            // The crates stand on the bed's top at height 22. The second ends 0.62 past cargo0,
            // within the 0.74 that a truck of length 1.2 has for cargo.
            for (int i = 0; i < 2; ++i) iso.box(-side + 0.08, cargo0 + 0.08 + i * 0.3, -side + 0.34, cargo0 + 0.32 + i * 0.3, 22, 36, 0xFFD9B77E);
        } else {
            iso.box(-side - 0.02, cargo0, side + 0.02, cargo1, 5, 66, look.cargo);
            // The stripe belongs to the truck_3 look and is recognised by its cab colour, so this
            // value must change along with the one in truckLook.
            if (look.cab == 0xFF3F7FC4)
                iso.fill(iso.rightFace(side + 0.02, cargo0 + 0.05, cargo1 - 0.05, 30, 40), look.cab);
            if (away) fillStroke(iso.bitmap(), iso.at(0, cargo1, 8), iso.at(0, cargo1, 64), 1.5, 0xFF8C8C8C);
        }
    };
    // The part at the far end is drawn first, so the nearer one covers it.
    if (away) {
        cab();
        cargo();
    } else {
        cargo();
        cab();
    }
    // Wheels come last because they overlap the lower edges of both cab and cargo, whichever of
    // the two was drawn second.
    for (const double gy : {-half + 0.22, half - 0.22}) wheel(iso, side + 0.02, gy);
}

void VehiclePainter::track(IsoCanvas& iso, double from, double to, double y0, double y1) {
    BitmapData& picture = iso.bitmap();
    iso.fill({iso.at(from, y0 - 0.12), iso.at(to, y0 - 0.12), iso.at(to, y1 + 0.12), iso.at(from, y1 + 0.12)}, 0xFF9A8F7E);
    for (double gx = from + 0.1; gx < to; gx += 0.28) {
        // The variation depends on the sleeper's position and shifts one corner only, so the
        // sleepers are not all the same shape.
        const double h = speckle(int(gx * 10), 3, 11) * 0.02;
        iso.fill({iso.at(gx, y0 - 0.02), iso.at(gx + 0.12, y0 - 0.02 + h), iso.at(gx + 0.12, y1 + 0.02), iso.at(gx, y1 + 0.02)}, 0xFF6B4A2E);
    }
    // Each rail is a wide dark stroke with a narrow light one a unit higher, drawn after the
    // sleepers so that it lies on top of them.
    for (const double gy : {y0 + 0.15, y1 - 0.15}) {
        fillStroke(picture, iso.at(from, gy, 2), iso.at(to, gy, 2), 2.5, 0xFF5A5A60);
        fillStroke(picture, iso.at(from, gy, 3), iso.at(to, gy, 3), 1.2, 0xFFC8C8D0);
    }
}

void VehiclePainter::train(IsoCanvas& iso) {
    BitmapData& picture = iso.bitmap();
    const double y0 = 0.55, y1 = 1.45;
    track(iso, -TRACK_BEYOND, TRAIN_LENGTH + TRACK_BEYOND, y0, y1);
    iso.fill({iso.at(-0.1, y0 + 0.1), iso.at(TRAIN_LENGTH + 0.1, y0 + 0.1), iso.at(TRAIN_LENGTH + 0.1, y1 - 0.1),
              iso.at(-0.1, y1 - 0.1)},
             0x40202020);
    // Two carriages behind, then the engine in front (at the large gx end, nearest the viewer).
    const std::uint32_t carriage = 0xFF3D8B5A;
    // Carriages start every 1.5 cells and are 1.4 long: 0.05 to 1.45, then 1.55 to 2.95. The
    // engine follows at 3.1, so drawing in rising gx lets each nearer vehicle cover the one
    // behind.
    for (int i = 0; i < 2; ++i) {
        const double a = 0.05 + i * 1.5;
        iso.box(a, y0, a + 1.4, y1, 10, 62, carriage);
        iso.face({iso.at(a - 0.03, y0 - 0.03, 62), iso.at(a + 1.43, y0 - 0.03, 62), iso.at(a + 1.43, y1 + 0.03, 62), iso.at(a - 0.03, y1 + 0.03, 62)},
                 0xFFEDE3CF);
        for (int k = 0; k < 3; ++k) iso.fill(iso.leftFace(y1, a + 0.12 + k * 0.43, a + 0.42 + k * 0.43, 30, 50), 0xFFFFF0C0);
        for (const double gx : {a + 0.25, a + 1.15}) {
            const PointD c = iso.at(gx, y1, 9);
            iso.ball(c, 8, 8, 0xFF2B2B2B);
        }
    }
    const double e0 = 3.1, e1 = TRAIN_LENGTH;
    iso.box(e0, y0, e0 + 0.5, y1, 10, 70, 0xFFC0392B);
    iso.box(e0 + 0.5, y0 + 0.12, e1, y1 - 0.12, 10, 48, 0xFF2E2E34);
    // WalkerArtCatalog::collectTrain places its smoke over this chimney, at TRAIN_LENGTH - 0.25
    // along gx and just above height 74. Moving the chimney means moving the smoke slot too.
    iso.box(e1 - 0.35, y0 + 0.35, e1 - 0.15, y1 - 0.35, 48, 74, 0xFF2E2E34);
    iso.fill(iso.leftFace(y1, e0 + 0.08, e0 + 0.42, 44, 62), 0xFFFFF0C0);
    iso.ball(iso.at(e1, (y0 + y1) / 2, 30), 6, 6, 0xFFFFF3B0);
    for (const double gx : {e0 + 0.3, e0 + 0.75, e0 + 1.2}) {
        const PointD c = iso.at(gx, y1, 11);
        iso.ball(c, 10, 10, 0xFFC0392B);
        iso.ball(c, 4, 4, 0xFF2B2B2B);
    }
    // The rod joins the hubs of the first and last engine wheels, so it has to be drawn after all
    // three.
    fillStroke(picture, iso.at(e0 + 0.3, y1, 11), iso.at(e0 + 1.2, y1, 11), 2.5, 0xFF9E9E9E);
}

}  // namespace orvo::assets
