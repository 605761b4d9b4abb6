#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Vertex.h"

namespace platform {

// Filled vector shapes: polygons (convex or not, without holes), circles and rectangles, each in the
// fill colour set last. It hits only inside its shapes.
class Canvas : public DisplayObject {
public:
    void beginFill(std::uint32_t rgb, double alpha = 1.0);
    void endFill() { beginFill(0xFFFFFF, 1.0); }
    void drawRectangle(double x, double y, double width, double height);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double radiusX, double radiusY);
    // Points in order around the outline; fewer than three draw nothing.
    void drawPolygon(const std::vector<Point>& points);
    void clear();

    int numTriangles() const { return int(indices_.size() / 3); }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local) override;
    void render(Renderer& renderer) override;

private:
    void addTriangle(const Point& a, const Point& b, const Point& c);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::uint32_t fillColor_ = 0xFFFFFF;
    double fillAlpha_ = 1.0;
};

}  // namespace platform
