/*
 * Builds, combines and inverts affine transforms. concat() holds the one multiplication; prepend()
 * is the same product with the operands swapped, and scaleAbout() is a chain of three appended
 * steps, so the order of its calls matters.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace platform {

Matrix Matrix::rotation(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::skewing(double skewX, double skewY) {
    return {std::cos(skewY), std::sin(skewY), -std::sin(skewX), std::cos(skewX), 0, 0};
}

// The product is complete before it is assigned, so the old fields are still intact while they are
// read, even when o is this matrix.
void Matrix::concat(const Matrix& o) {
    *this = Matrix(o.a * a + o.c * b, o.b * a + o.d * b, o.a * c + o.c * d, o.b * c + o.d * d,
                   o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty);
}

void Matrix::prepend(const Matrix& other) {
    Matrix m = other;
    m.concat(*this);
    *this = m;
}

void Matrix::scaleAbout(double sx, double sy, const Point& pivot) {
    translate(-pivot.x, -pivot.y);
    scale(sx, sy);
    translate(pivot.x, pivot.y);
}

// Example: scale 2 with tx 10 has determinant 4 and inverts to scale 0.5 with tx -5.
bool Matrix::invert() {
    const double det = determinant();
    if (det == 0 || !std::isfinite(det)) return false;
    *this = Matrix(d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det);
    return true;
}

std::optional<Matrix> Matrix::inverted() const {
    Matrix m = *this;
    if (!m.invert()) return std::nullopt;
    return m;
}

// All four corners are needed because rotation can make any of them the extreme one: a quarter
// turn takes (0, 0, 10, 20) to (-20, 0, 20, 10).
Rectangle Matrix::transformRect(const Rectangle& r) const {
    const Point corners[4] = {transformPoint(r.x, r.y), transformPoint(r.right(), r.y),
                              transformPoint(r.x, r.bottom()), transformPoint(r.right(), r.bottom())};
    double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace platform
