#pragma once

#include "platform/display/Matrix.h"

namespace orvo {

// The isometric skew of the farm: it lays a 100 x 100 square of local units onto one cell's diamond,
// its top corner on the local origin. Pictures that lie flat on the ground use it.
class IsoMatrix {
public:
    // The square root of one half.
    static constexpr double RATIO = 0.7071067811865475;

    // The skew of one cell per 100 units, (a 0.5, b 0.25, c -0.5, d 0.25), made once; never change it.
    static const platform::Matrix& mat();
    // The skew that lays a 100 x 100 square onto ratio x ratio cells.
    static platform::Matrix scaled(double ratio);
};

}  // namespace orvo
