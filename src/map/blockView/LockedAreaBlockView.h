#pragma once

#include <vector>

#include "map/GridPoint.h"
#include "map/blockView/ImageBodyView.h"
#include "platform/core/Scheduler.h"

namespace platform {
class MeshBatch;
}

namespace orvo {

class LockedArea;

// The cover over land the player has not bought: one cover picture on every second cell each way,
// all in one mesh batch. Bought, it is cleared tile by tile, one every half second, snaking down
// the first column of tiles, up the second, and so on, while a villager walks the same snake.
class LockedAreaBlockView : public ImageBodyView {
public:
    static constexpr double CLEAN_INTERVAL = 0.5;
    // Tiles stand on every second cell.
    static constexpr int TILE_STEP = 2;
    // The row a column running upwards starts from, whatever the area's depth.
    static constexpr int SNAKE_TURN = 6;

    using ImageBodyView::ImageBodyView;
    ~LockedAreaBlockView() override;

    std::shared_ptr<LockedArea> lockedArea() const;

    // The full cover, once: a view that already has its batch keeps it as it is.
    void addBody() override;
    // Starts clearing: a call every CLEAN_INTERVAL takes the next tile off. Without tiles nothing
    // starts.
    void clean();
    // The base clean-up, then the clearing stops.
    void removed() override;

    // The tiles in clearing order, as grid offsets from the anchor.
    std::vector<GridPoint> tileOrder() const;
    // The tiles the cover still shows.
    int tileCount() const { return shownTiles_; }
    bool cleaning() const { return cleanCall_ != 0; }

private:
    // Empties the batch and stamps the tiles from number `first` of the tile order on.
    void drawTilesFrom(int first);
    void stopCleaning();

    platform::ScheduleId cleanCall_ = 0;
    int cleaned_ = 0;
    int shownTiles_ = 0;
};

}  // namespace orvo
