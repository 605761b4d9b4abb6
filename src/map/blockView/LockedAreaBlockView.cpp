/*
 * Covers an area with stamped tiles and takes them off one at a time. tileOrder fixes the sequence
 * and drawTilesFrom redraws the batch from a given number in it, so clearing is a redraw that
 * starts one tile later at each call. The scheduled call ends itself once no tile is left; removal
 * or destruction of the view ends it early.
 */
#include "map/blockView/LockedAreaBlockView.h"

#include "app/SuperManager.h"
#include "data/LockedArea.h"
#include "platform/display/Image.h"
#include "platform/display/MeshBatch.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {
namespace {

// The tile of grid offset (gx, gy) stands at that offset's point under (50, 25, -50, 25).
platform::Point tilePoint(const GridPoint& offset) {
    // Offset (2, 0) gives (100, 50) and (0, 2) gives (-100, 50).
    return {50.0 * offset.x - 50.0 * offset.y, 25.0 * offset.x + 25.0 * offset.y};
}

}  // namespace

LockedAreaBlockView::~LockedAreaBlockView() { stopCleaning(); }

std::shared_ptr<LockedArea> LockedAreaBlockView::lockedArea() const {
    return std::dynamic_pointer_cast<LockedArea>(block());
}

std::vector<GridPoint> LockedAreaBlockView::tileOrder() const {
    std::vector<GridPoint> order;
    if (!block()) return order;
    for (int gx = 0; gx < block()->w(); gx += TILE_STEP) {
        const bool downwards = gx % (2 * TILE_STEP) == 0;
        // In an area 4 wide and 8 deep, the first column runs through rows 0, 2, 4, 6 and the
        // second through 6, 4, 2, 0.
        for (int gy = 0; gy < block()->h(); gy += TILE_STEP) order.push_back({gx, downwards ? gy : SNAKE_TURN - gy});
    }
    return order;
}

void LockedAreaBlockView::addBody() {
    if (body() || !assetHelper()) return;
    setBody(std::make_shared<platform::MeshBatch>());
    drawTilesFrom(0);
}

void LockedAreaBlockView::drawTilesFrom(int first) {
    auto* batch = dynamic_cast<platform::MeshBatch*>(body().get());
    if (!batch) return;
    batch->clear();
    shownTiles_ = 0;
    auto texture = assetHelper() ? assetHelper()->getTexture(assetName()) : nullptr;
    if (!texture) return;
    platform::Image stamp(std::move(texture));
    if (const auto pivot = assetHelper()->getTexturePivot(assetName())) stamp.setPivot(pivot->x, pivot->y);
    const std::vector<GridPoint> order = tileOrder();
    // A negative number is raised to 0 before the cast, which would otherwise turn it into a huge
    // index.
    for (std::size_t number = std::size_t(std::max(first, 0)); number < order.size(); ++number) {
        const platform::Point point = tilePoint(order[number]);
        stamp.setPosition(point.x, point.y);
        if (batch->addQuad(stamp)) ++shownTiles_;
    }
}

void LockedAreaBlockView::clean() {
    if (cleanCall_ || shownTiles_ == 0) return;
    cleaned_ = 0;
    cleanCall_ = juggler().repeatCall(
        [weak = weakSelf<LockedAreaBlockView>()] {
            const auto view = weak.lock();
            if (!view || view->isDisposed()) return;
            // With 8 tiles the first call leaves 7 and the eighth leaves none, which stops the
            // clearing.
            view->drawTilesFrom(++view->cleaned_);
            if (view->shownTiles_ == 0) view->stopCleaning();
        },
        CLEAN_INTERVAL);
}

void LockedAreaBlockView::removed() {
    ImageBodyView::removed();
    stopCleaning();
}

void LockedAreaBlockView::stopCleaning() {
    // The destructor comes here too, possibly when there is no game frame; then only the id is
    // reset.
    if (cleanCall_ && SuperManager::hasGameFrame()) juggler().removeByID(cleanCall_);
    cleanCall_ = 0;
}

}  // namespace orvo
