/*
 * Turns decoded bitmaps into a half-resolution touch mask, through an image hook installed only
 * when masks are wanted.
 */
#include "toolkit/asset/ExAssetManager.h"

namespace orvo {

ExAssetManager::ExAssetManager(bool keepBitmapData) : keepBitmapData_(keepBitmapData) {
    if (!keepBitmapData_) return;
    setImageHook([this](const std::string&, const platform::BitmapData& bitmap) { writeMask(bitmap); });
}

// An odd last column or row is dropped. In a 2048-pixel-wide atlas, pixel (6, 4) gives bit 3 + 2 *
// 1024 = 2051, the layout HitTestHelper::readMask relies on.
void ExAssetManager::writeMask(const platform::BitmapData& bitmap) {
    const int columns = bitmap.width() / 2;
    const int rows = bitmap.height() / 2;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const auto idx = std::size_t(x) + std::size_t(y) * std::size_t(columns);
            bitArray_.write(idx, isOpaque(bitmap.getPixel32(2 * x, 2 * y)));
        }
    }
}

}  // namespace orvo
