#pragma once

#include <memory>

#include "map/IMapViewHelper.h"

namespace orvo {

class MapView;

// The tap actions on the player's own farm: by the tapped view's definition and its record's
// state it opens a window, puts a panel on the map or a detail bar into the HUD, picks up, sells a
// closed fixed object or collects finished goods.
//
// To be filled with the tap actions. Until then a tap only remembers the view it selected.
class MapViewHelper : public IMapViewHelper {
public:
    // The scene owns the helper and outlives it.
    explicit MapViewHelper(MapView& mapView) : mapView_(mapView) {}

    void selectView(const std::shared_ptr<BlockView>& blockView) override;
    std::shared_ptr<BlockView> selectedView() const { return selectedView_.lock(); }

protected:
    MapView& mapView() { return mapView_; }

private:
    MapView& mapView_;
    std::weak_ptr<BlockView> selectedView_;
};

}  // namespace orvo
