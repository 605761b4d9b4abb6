#pragma once

namespace orvo {

// The modes of the developer map-preset editor window.
struct MapEditMode {
    // Placed blocks become new map preset rows.
    static constexpr const char* PRESET = "preset";
    // Only the tile category is offered.
    static constexpr const char* TILE = "tile";
    // Declared; the editor has no behaviour for it.
    static constexpr const char* BLOCKSALE = "blockSale";
};

}  // namespace orvo
