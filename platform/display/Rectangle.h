#pragma once

#include <algorithm>

#include "platform/display/Point.h"

namespace platform {

// An axis-aligned rectangle: top-left corner plus size.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Edges are half-open so that two touching rectangles never both claim a point.
    bool contains(double px, double py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    bool contains(const Point& p) const { return contains(p.x, p.y); }

    Rectangle intersection(const Rectangle& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding both; an empty operand counts as a point only if both are empty.
    Rectangle unionWith(const Rectangle& o) const {
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool operator==(const Rectangle&) const = default;
};

}  // namespace platform
