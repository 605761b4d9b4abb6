#include "map/IsoMatrix.h"

#include <numbers>

namespace orvo {

const platform::Matrix& IsoMatrix::mat() {
    static const platform::Matrix shared = scaled(1);
    return shared;
}

// Turned by 45 degrees first, then squashed to half its height: a square becomes a diamond twice as
// wide as high.
platform::Matrix IsoMatrix::scaled(double ratio) {
    platform::Matrix matrix;
    matrix.prependScale(ratio * RATIO, ratio * 0.5 * RATIO);
    matrix.prependRotation(std::numbers::pi / 4);
    return matrix;
}

}  // namespace orvo
