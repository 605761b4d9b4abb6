#pragma once

#include "map/blockView/ImageBodyView.h"

namespace orvo {

// A ground tile, drawn in the scene's tile layer under every other view. An iso tile's square
// picture is laid flat onto the cell diamonds, its top corner on the anchor cell's top corner.
class TileView : public ImageBodyView {
public:
    // The one road tile laid at its own scale, whatever its width.
    static constexpr const char* BIG_ROAD = "big_road";

    using ImageBodyView::ImageBodyView;

    void addBody() override;
    // A tile laid flat keeps its skew: it is neither scaled nor mirrored.
    void applyScale() override;

    // The side of the square, in cells, that the tile's picture is laid over: its width for widths
    // 2 to 4, five thirds for the big road; none for a tile that keeps its plain picture.
    static std::optional<double> isoCells(const std::string& assetName, int width);

private:
    bool laidFlat_ = false;
};

}  // namespace orvo
