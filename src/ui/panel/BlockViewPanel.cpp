/*
 * Decides whether a cost can be paid and finds the map a panel lies on.
 */
#include "ui/panel/BlockViewPanel.h"

#include "app/SuperManager.h"
#include "log/Me.h"
#include "map/MapView.h"
#include "toolkit/IGameFrame.h"

namespace orvo {

bool BlockViewPanel::canPay(const Me& me, const std::string& key, std::int64_t qty) {
    // The switch alone is not enough: it counts only together with a developer run.
    return me.holdsCost(key, qty) || (me.skipCostCheck && developerRun());
}

bool BlockViewPanel::developerRun() { return SuperManager::hasGameFrame() && SuperManager::gameFrame().isDeveloperRun(); }

MapView* BlockViewPanel::mapView() const {
    // Climbs from the parent upwards, so the nearest enclosing map wins.
    for (platform::DisplayObject* node = parent(); node; node = node->parent()) {
        if (auto* map = dynamic_cast<MapView*>(node)) return map;
    }
    return nullptr;
}

}  // namespace orvo
