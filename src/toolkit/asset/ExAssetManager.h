#pragma once

#include <cstdint>

#include "platform/assets/AssetManager.h"
#include "toolkit/asset/BitArray.h"

namespace orvo {

// The asset queue of the game's loaders. With keepBitmapData every decoded bitmap writes its alpha
// mask into bitArray: one bit per 2 x 2 block (its top-left pixel), row by row, always from bit 0, so
// an owner that keeps a mask loads exactly one atlas image into it.
class ExAssetManager : public platform::AssetManager {
public:
    explicit ExAssetManager(bool keepBitmapData = false);

    bool keepBitmapData() const { return keepBitmapData_; }
    const BitArray& bitArray() const { return bitArray_; }

    // Opaque enough to be touched: any alpha of 2 or more, or alpha 1 with a colour other than black.
    static bool isOpaque(std::uint32_t argb) { return argb > 0x01000000u; }
    void writeMask(const platform::BitmapData& bitmap);

private:
    bool keepBitmapData_;
    BitArray bitArray_;
};

}  // namespace orvo
