/*
 * Decides pixel hits in two steps: checkPixelHit rejects points outside the view and finds the
 * loader's mask, then readMask converts the point to a mask bit.
 */
#include "toolkit/asset/HitTestHelper.h"

#include <cmath>

#include "platform/display/Image.h"
#include "toolkit/asset/ExAssetManager.h"
#include "toolkit/asset/IBodyAssetSource.h"

namespace orvo {

bool HitTestHelper::checkPixelHit(const platform::DisplayObject* dispObj, const platform::DisplayObject* blockView,
                                  const platform::Point& globalPoint) {
    if (!blockView || !dispObj) return false;
    if (!blockView->getBounds(nullptr).contains(globalPoint.x, globalPoint.y)) return false;
    const auto* source = dynamic_cast<const IBodyAssetSource*>(blockView);
    if (!source) return false;
    const ExAssetManager* queue = source->bodyAssetManager();
    if (!queue) return false;
    return readMask(queue->bitArray(), *dispObj, globalPoint);
}

// With the region at (200, 100), bounds starting at 0 and a local point (11, 7), the atlas pixel
// is (211, 107) and the bit 105 + 53 * 1024 = 54377. Objects that are not an Image count from the
// atlas origin.
bool HitTestHelper::readMask(const BitArray& mask, const platform::DisplayObject& dispObj,
                             const platform::Point& globalPoint) {
    platform::Point regionOrigin;
    if (const auto* image = dynamic_cast<const platform::Image*>(&dispObj)) {
        const auto region = image->regionInAtlas();
        regionOrigin = {region.x, region.y};
    }
    const platform::Point local = dispObj.globalToLocal(globalPoint);
    // Bounds in the object's own coordinates; subtracting their origin measures the point from the
    // picture's top-left corner.
    const platform::Rectangle bounds = dispObj.getBounds(&dispObj);
    const double px = regionOrigin.x + local.x - bounds.x;
    const double py = regionOrigin.y + local.y - bounds.y;
    // A point far off the atlas (or a degenerate transform) would overflow the index conversion.
    constexpr double kFarOff = 1e9;
    // Written as a negated "less than" so that NaN, for which every such comparison is false, is
    // rejected as well.
    if (!(std::abs(px) < kFarOff && std::abs(py) < kFarOff)) return false;
    const long long idx = static_cast<long long>(px * 0.5) + static_cast<long long>(py * 0.5) * kMaskColumns;
    if (idx < 0) return false;
    return mask.read(std::size_t(idx));
}

}  // namespace orvo
