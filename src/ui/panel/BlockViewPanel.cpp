#include "ui/panel/BlockViewPanel.h"

#include "map/MapView.h"

namespace orvo {

MapView* BlockViewPanel::mapView() const {
    for (platform::DisplayObject* node = parent(); node; node = node->parent()) {
        if (auto* map = dynamic_cast<MapView*>(node)) return map;
    }
    return nullptr;
}

}  // namespace orvo
