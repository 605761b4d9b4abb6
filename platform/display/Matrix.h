#pragma once

#include <optional>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// "append" applies a transform after this one, "prepend" before it, so
// m.prependScale(s); m.prependRotation(r) maps a point through r first, then s.
class Matrix {
public:
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);
    static Matrix skewing(double skewX, double skewY);
    static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }

    void identity() { *this = Matrix(); }
    bool isIdentity() const { return *this == Matrix(); }

    // this := this, then other.
    void concat(const Matrix& other);
    Matrix concatenated(const Matrix& other) const {
        Matrix m = *this;
        m.concat(other);
        return m;
    }
    // this := other, then this.
    void prepend(const Matrix& other);

    void scale(double sx, double sy) { concat(scaling(sx, sy)); }
    void rotate(double radians) { concat(rotation(radians)); }
    void skew(double skewX, double skewY) { concat(skewing(skewX, skewY)); }
    void translate(double dx, double dy) { tx += dx; ty += dy; }
    void prependScale(double sx, double sy) { prepend(scaling(sx, sy)); }
    void prependRotation(double radians) { prepend(rotation(radians)); }
    void prependSkew(double skewX, double skewY) { prepend(skewing(skewX, skewY)); }
    void prependTranslation(double dx, double dy) { prepend(translation(dx, dy)); }
    // Scales about a fixed point (the zoom pivot of a pinch): that point maps onto itself.
    void scaleAbout(double sx, double sy, const Point& pivot);

    double determinant() const { return a * d - b * c; }
    // False (and unchanged) for a singular matrix, e.g. one with scale 0.
    bool invert();
    std::optional<Matrix> inverted() const;

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point transformPoint(double x, double y) const { return transformPoint(Point(x, y)); }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // Axis-aligned bounds of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
