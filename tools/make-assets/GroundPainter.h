#pragma once

#include <cstdint>
#include <string>

#include "IsoCanvas.h"
#include "platform/media/BitmapData.h"

namespace orvo::assets {

// The farm's ground: the grass and road textures that the ground stamps flat onto the cells (square,
// 100 texture pixels to a cell side), the brow along the map's far edge, the mountain backdrop, the
// placeable path tiles, the furrowed field and the cover of land not yet bought.
class GroundPainter {
public:
    static constexpr std::uint32_t GRASS = 0xFF7DBF55;
    static constexpr std::uint32_t SOIL = 0xFF8A5630;
    static constexpr int FIELD_BED = 6;  // the field's soil stands this many pixels above the ground

    static void grass(platform::BitmapData& picture);
    // A road square whose edge suffix ("_c", "_t", "_lt", "_lt_", ...) says which sides or corners meet grass.
    static void road(platform::BitmapData& picture, const std::string& edges);
    static void brow(platform::BitmapData& picture);
    static void mountain(platform::BitmapData& picture);
    // A flat square of paving laid over several cells.
    static void plaza(platform::BitmapData& picture);
    // A path tile on one cell: "grass" stepping stones, "stone", "brick" or "deck" planks.
    static void pathTile(platform::BitmapData& picture, const std::string& kind);
    // A raised bed of w x h cells with furrows along gx.
    static void field(IsoCanvas& iso, int w, int h);
    // A thicket with rocks over two cells square, kept inside the square's width so that squares laid
    // side by side do not overlap.
    static void thicket(IsoCanvas& iso);
};

}  // namespace orvo::assets
