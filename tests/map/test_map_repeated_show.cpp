// Farms shown one after another on the one scene leave nothing behind: no panels of views that are
// gone, no ever longer list on the game clock.
#include "MapSceneTest.h"
#include "ui/panel/BlockViewPanel.h"

namespace orvo::test {
namespace {

using RepeatedShow = MapSceneTest;

// The level-30 farm's construction site has its progress panel; showing the farm again puts up no
// second one, and no panel stays behind for a view that is gone.
TEST_F(RepeatedShow, TheLevel30FarmShownTenTimesLeavesNoPanelsOrClockSlotsBehind) {
    restore("level30-farm.json");
    map->show(&me);
    const int panels = map->panelContainer().numChildren();
    std::size_t live = 0;
    for (const Ticker::Slot& slot : SuperManager::ticker().tickables()) live += !slot.empty() && !slot.tickable.expired();
    for (int shown = 0; shown < 10; ++shown) {
        map->clear();
        map->show(&me);
    }
    EXPECT_LE(map->panelContainer().numChildren(), panels);
    for (const auto& child : map->panelContainer().children()) {
        if (const auto panel = std::dynamic_pointer_cast<BlockViewPanel>(child)) {
            EXPECT_NE(panel->blockView(), nullptr) << "a panel of a view that is gone";
        }
    }
    EXPECT_LE(SuperManager::ticker().tickables().size(), 2 * live + 1);
}

}  // namespace
}  // namespace orvo::test
