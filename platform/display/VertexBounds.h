#pragma once

#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Vertex.h"

namespace platform {

// The axis-aligned bounds of vertices after a transformation; a point at the transformed origin when
// there are none, so empty shapes still have a place.
Rectangle boundsOfVertices(const std::vector<Vertex>& vertices, const Matrix& matrix);

}  // namespace platform
