/*
 * Helpers for steps about one villager: a camera move that runs a callback, and a pointer whose
 * step completes when an NpcWindow starts, not on the tap itself.
 */
#include "tutorial/steps/VillagerOrderStep.h"

#include "map/blockView/BlockView.h"
#include "ui/npc/NpcWindow.h"

namespace orvo {

void VillagerOrderStep::zoomToVillager(CompFunc then) { zoomToView(findViewByBlockKey(VILLAGER_KEY), 1.25, 1, std::move(then)); }

void VillagerOrderStep::pointAndWaitForNpcWindow(const std::shared_ptr<BlockView>& villager) {
    if (!villager) {
        complete();
        return;
    }
    addTarget(villager);
    addEventOnWindowStart<NpcWindow>([this] { complete(); });
}

}  // namespace orvo
