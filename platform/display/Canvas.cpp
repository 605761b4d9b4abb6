/*
 * Collects filled shapes as a growing list of coloured triangles, which drawing, bounds and hit
 * testing all read. Rectangles, circles and ellipses are turned into outlines and go through
 * drawPolygon(), which cuts them up and appends the pieces with addTriangle(). The fill colour is
 * written into the vertices at that moment, so beginFill() affects later shapes only.
 */
#include "platform/display/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Renderer.h"
#include "platform/display/VertexBounds.h"

namespace platform {

namespace {

// Twice the signed area of the triangle o, a, b: positive when the turn at a goes the way from +x
// to +y, zero when the points lie on one line.
double cross(const Point& o, const Point& a, const Point& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool insideTriangle(const Point& p, const Point& a, const Point& b, const Point& c) {
    const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    // Mixed signs mean the point is outside. Zeros count for neither side, so edges and corners
    // are inside, and the triangle may wind either way.
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

double signedArea(const std::vector<Point>& points) {
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % points.size()];
        // Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) gives 1, and the same points in
        // reverse give -1.
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

}  // namespace

void Canvas::beginFill(std::uint32_t rgb, double alpha) {
    fillColor_ = rgb & 0xFFFFFF;
    fillAlpha_ = std::clamp(alpha, 0.0, 1.0);
}

void Canvas::addTriangle(const Point& a, const Point& b, const Point& c) {
    // Taken before the vertices are added, so the indices point at the new ones. Triangles share
    // no vertices, which lets neighbours differ in colour.
    const int base = int(vertices_.size());
    for (const Point* p : {&a, &b, &c}) vertices_.push_back(makeVertex(float(p->x), float(p->y), fillColor_, fillAlpha_));
    for (int i = 0; i < 3; ++i) indices_.push_back(base + i);
}

void Canvas::drawRectangle(double x, double y, double width, double height) {
    drawPolygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

void Canvas::drawCircle(double x, double y, double radius) { drawEllipse(x, y, radius, radius); }

// A radius of 100 gives 50 segments; below 24 it stays at 12, and from 256 on at 128.
void Canvas::drawEllipse(double x, double y, double radiusX, double radiusY) {
    // Enough segments that the outline looks round at its size, within sane limits.
    const int segments = std::clamp(int(std::max(radiusX, radiusY) * 0.5), 12, 128);
    std::vector<Point> outline;
    outline.reserve(std::size_t(segments));
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        outline.emplace_back(x + radiusX * std::cos(angle), y + radiusY * std::sin(angle));
    }
    drawPolygon(outline);
}

void Canvas::drawPolygon(const std::vector<Point>& points) {
    if (points.size() < 3) return;
    // Ear clipping: cut off one convex corner with no other point inside at a time.
    std::vector<Point> rest = points;
    // The ear test below takes a positive turn as convex, so the outline must wind that way.
    if (signedArea(rest) < 0) std::reverse(rest.begin(), rest.end());
    // Bounds the search, as a self-crossing outline may have no ear left to find. Each cut adds
    // one triangle and the closing fan covers the remainder, so n points give n - 2 triangles
    // either way.
    std::size_t guard = rest.size() * rest.size();
    std::size_t i = 0;
    while (rest.size() > 3 && guard-- > 0) {
        const std::size_t n = rest.size();
        const Point &a = rest[(i + n - 1) % n], &b = rest[i % n], &c = rest[(i + 1) % n];
        bool ear = cross(a, b, c) > 0;
        for (std::size_t j = 0; ear && j < n; ++j) {
            const Point& p = rest[j];
            // Compares addresses, not coordinates: a separate point lying exactly on a corner
            // still blocks the ear.
            if (&p == &a || &p == &b || &p == &c) continue;
            if (insideTriangle(p, a, b, c)) ear = false;
        }
        if (ear) {
            addTriangle(a, b, c);
            // Must follow addTriangle(), because a, b and c refer into this vector. The index
            // stays put, as the next corner moves into the gap.
            rest.erase(rest.begin() + std::ptrdiff_t(i % n));
        } else {
            ++i;
        }
    }
    // A self-crossing outline leaves corners no ear fits; a fan covers what is left.
    for (std::size_t k = 1; k + 1 < rest.size(); ++k) addTriangle(rest[0], rest[k], rest[k + 1]);
}

// The fill colour and opacity survive, so drawing can go on without another beginFill().
void Canvas::clear() {
    vertices_.clear();
    indices_.clear();
}

Rectangle Canvas::getBounds(const DisplayObject* targetSpace) const {
    return boundsOfVertices(vertices_, getTransformationMatrix(targetSpace));
}

DisplayObject* Canvas::hitTest(const Point& local) {
    if (!hitAllowed(local)) return nullptr;
    // Tests the triangles themselves, so gaps between shapes do not hit. Fill opacity is not
    // looked at: a shape filled with alpha 0 still hits.
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const Vertex& a = vertices_[std::size_t(indices_[i])];
        const Vertex& b = vertices_[std::size_t(indices_[i + 1])];
        const Vertex& c = vertices_[std::size_t(indices_[i + 2])];
        if (insideTriangle(local, {a.x, a.y}, {b.x, b.y}, {c.x, c.y})) return this;
    }
    return nullptr;
}

void Canvas::render(Renderer& renderer) {
    renderer.drawTriangles(vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()), nullptr);
}

}  // namespace platform
