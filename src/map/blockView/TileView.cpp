#include "map/blockView/TileView.h"

#include "data/block/Tile.h"
#include "map/IsoMatrix.h"

namespace orvo {
namespace {

// The big road's picture is laid at 5 x this skew factor, whatever its width.
constexpr double BIG_ROAD_SKEW = 0.23570226039551584;
constexpr int BIG_ROAD_SKEWS = 5;

}  // namespace

std::optional<double> TileView::isoCells(const std::string& assetName, int width) {
    // The skew factor k of the turned picture is cells x the square root of one half.
    if (assetName.find(BIG_ROAD) != std::string::npos) return BIG_ROAD_SKEWS * BIG_ROAD_SKEW / IsoMatrix::RATIO;
    if (width >= 2 && width <= 4) return double(width);
    return std::nullopt;
}

void TileView::addBody() {
    if (body()) return;
    laidFlat_ = false;
    ImageBodyView::addBody();
    if (!body()) return;
    const auto tile = std::dynamic_pointer_cast<Tile>(block());
    if (!tile || !tile->isIso()) return;
    const auto cells = isoCells(assetName(), tile->w());
    if (!cells) return;
    body()->setTransformationMatrix(IsoMatrix::scaled(*cells));
    laidFlat_ = true;
}

void TileView::applyScale() {
    if (!laidFlat_) ImageBodyView::applyScale();
}

}  // namespace orvo
