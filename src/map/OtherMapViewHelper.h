#pragma once

#include <memory>

#include "map/IMapViewHelper.h"

namespace orvo {

class BlockView;
class MapView;

// The tap actions while another player's farm is shown: a chest gives its gains to the visitor
// and disappears (neither player's records change), the home house opens the visitor's
// achievements and the post box the visitor's own stall. Nothing else answers; the handler zooms
// nowhere, opens no pop-over and leaves the HUD's detail bar alone.
class OtherMapViewHelper : public IMapViewHelper {
public:
    // The scene owns the helper and outlives it.
    explicit OtherMapViewHelper(MapView& mapView) : mapView_(mapView) {}

    void selectView(const std::shared_ptr<BlockView>& blockView) override;
    std::shared_ptr<BlockView> selectedView() const { return selectedView_.lock(); }

private:
    void openHouseWindow(const std::shared_ptr<BlockView>& view);

    MapView& mapView_;
    std::weak_ptr<BlockView> selectedView_;
};

}  // namespace orvo
