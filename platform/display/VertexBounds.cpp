/*
 * Transforms each vertex first and then takes the extremes, which gives a tight box under rotation
 * too. Vertices (1, 2) and (4, 6) with an identity matrix give position (1, 2) and size 3x4.
 */
#include "platform/display/VertexBounds.h"

#include <algorithm>

namespace platform {

Rectangle boundsOfVertices(const std::vector<Vertex>& vertices, const Matrix& matrix) {
    if (vertices.empty()) {
        const Point origin = matrix.transformPoint(0, 0);
        return {origin.x, origin.y, 0, 0};
    }
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const Vertex& v : vertices) {
        const Point p = matrix.transformPoint(v.x, v.y);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace platform
