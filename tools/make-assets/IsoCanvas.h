#pragma once

#include <cstdint>
#include <vector>

#include "PlaceholderPainter.h"
#include "platform/media/BitmapData.h"

namespace orvo::assets {

// Draws map art in the map's own isometry: a ground point (gx, gy) in cells, raised by z pixels, lands
// where the map puts it (a cell is a diamond 100 wide and 50 high), measured from the picture pixel of
// the footprint's top corner, which is the picture's pivot. Faces are lit from the upper left: tops are
// lightest, the faces towards the lower left lighter than those towards the lower right.
class IsoCanvas {
public:
    IsoCanvas(platform::BitmapData& target, PointD origin) : target_(target), origin_(origin) {}

    PointD at(double gx, double gy, double z = 0) const;
    platform::BitmapData& bitmap() { return target_; }

    // A polygon filled with a darker rim, so neighbouring faces of one colour stay apart.
    void face(const std::vector<PointD>& points, std::uint32_t argb);
    void fill(const std::vector<PointD>& points, std::uint32_t argb) { fillPolygon(target_, points, argb); }
    // An upright box over [gx0, gx1] x [gy0, gy1] from height z0 to z1, showing its top and its two
    // front faces.
    void box(double gx0, double gy0, double gx1, double gy1, double z0, double z1, std::uint32_t argb);
    // A rectangle on the front-left face plane gy (along gx), or on the front-right face plane gx (along gy).
    std::vector<PointD> leftFace(double gy, double gx0, double gx1, double z0, double z1) const;
    std::vector<PointD> rightFace(double gx, double gy0, double gy1, double z0, double z1) const;
    // The flat diamond of [gx0, gx1] x [gy0, gy1] at height z.
    std::vector<PointD> flat(double gx0, double gy0, double gx1, double gy1, double z = 0) const;
    // An ellipse lying on the ground around (gx, gy): rx and ry are screen pixels.
    void groundEllipse(double gx, double gy, double rx, double ry, std::uint32_t argb);
    // An upright ellipse centred at screen point centre, with a darker rim.
    void ball(PointD centre, double rx, double ry, std::uint32_t argb);

    static std::uint32_t shade(std::uint32_t argb, double factor);  // factor > 1 lightens
    static std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);
    static std::uint32_t withAlpha(std::uint32_t argb, std::uint32_t alpha);

private:
    platform::BitmapData& target_;
    PointD origin_;
};

// A small deterministic noise in [0, 1) for speckles that are the same on every run.
double speckle(int x, int y, int seed);

}  // namespace orvo::assets
