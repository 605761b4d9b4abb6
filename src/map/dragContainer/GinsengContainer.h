#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/IDataQty.h"
#include "map/dragContainer/DragContainer.h"

namespace orvo {

class GinsengFieldView;
class ItemDragSymbol;
class MapView;

// The overlay that sows ginseng: its symbol carries the ginseng seed, and every ready ginseng
// field the seed is dragged over is sown and grows for an hour. Each field sown takes one seed,
// checked field by field: with none left the player is told "심을 곡식이 없습니다." and that
// field stays unsown. A drag that passed over a sowable field closes the overlay when released;
// any other release puts the seed back where it was. The overlay belongs to the farm it was opened
// on: the scene closes it when it clears or pauses, and it sows only on the player's own farm.
//
// The overlay lies over the map's depth layers, in their coordinates, so field bounds and the
// symbol's position compare directly.
class GinsengContainer : public DragContainer {
public:
    static constexpr const char* NO_SEED_MESSAGE = "심을 곡식이 없습니다.";
    static constexpr std::int64_t GROWTH_SECONDS = 3600;
    // The symbol waits this far up and left of the field that opened the overlay.
    static constexpr double SYMBOL_OFFSET = 100;
    // Seeds one field takes.
    static constexpr int SEEDS_PER_FIELD = 1;

    explicit GinsengContainer(const std::shared_ptr<GinsengFieldView>& ginsengFieldView);

    // Shows the overlay for the field as the map's topmost child over its depth layers. An overlay
    // already open is reused for this field, so taps never stack overlays.
    static std::shared_ptr<GinsengContainer> open(MapView& mapView,
                                                  const std::shared_ptr<GinsengFieldView>& ginsengFieldView);

    std::shared_ptr<GinsengFieldView> ginsengView() const { return ginsengView_.lock(); }
    void setGinsengView(const std::shared_ptr<GinsengFieldView>& view) { ginsengView_ = view; }
    // One ginseng seed, as a cost.
    const IDataQtyPtr& cost();
    const std::shared_ptr<ItemDragSymbol>& symbol() const { return symbol_; }

protected:
    void addedToStage() override;
    void onStartDrag() override;
    void onTouchMoved() override;
    void onTouchEnded() override;

private:
    void sow(GinsengFieldView& field);
    MapView* mapView() const;
    void setChildrenVisible(bool visible);

    std::weak_ptr<GinsengFieldView> ginsengView_;
    IDataQtyPtr cost_;
    bool hit_ = false;
    // The fields this drag may still sow; an entry is dropped once tried.
    std::vector<std::weak_ptr<GinsengFieldView>> ginsengFieldViews_;
    std::shared_ptr<ItemDragSymbol> symbol_;
};

}  // namespace orvo
