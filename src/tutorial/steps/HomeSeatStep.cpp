#include "tutorial/steps/HomeSeatStep.h"

#include "app/SuperManager.h"
#include "toolkit/IGameFrame.h"
#include "map/MapView.h"
#include "map/blockView/NpcView.h"
#include "platform/core/Scheduler.h"

namespace orvo {

std::shared_ptr<BlockView> HomeSeatStep::homeView() { return findViewByBlockKey(HOME_KEY); }

int HomeSeatStep::seatRow(const BlockView& home) { return home.h() + 1; }

GridPoint HomeSeatStep::homeCell(const BlockView& home, int seatOffset, int rowsBelow) {
    return {home.gridX() + seatOffset, home.gridY() + rowsBelow};
}

// The map leaves a villager that is not on it alone and never calls on: that is looked at first, so
// that the step is free to go on. Without a route the villager sits down where it stands. The
// sitting belongs to the villager, not to the step: it is held weakly and runs on the game's
// scheduler.
bool HomeSeatStep::walkToSeat(const std::shared_ptr<NpcView>& npc, const GridPoint& seat, CompFunc seated) {
    MapView* map = mapView();
    if (!npc || !map || !npc->parent()) return false;
    CompFunc whileLive = guarded(std::move(seated));
    map->moveBlockViewTo(npc, 1, seat.x, seat.y, [weakNpc = std::weak_ptr<NpcView>(npc), whileLive] {
        SuperManager::gameFrame().juggler().delayCall(
            [weakNpc, whileLive] {
                if (auto arrived = weakNpc.lock()) arrived->sit();
                whileLive();
            },
            SIT_DELAY);
    });
    return true;
}

}  // namespace orvo
