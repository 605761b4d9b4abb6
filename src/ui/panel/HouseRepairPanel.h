#pragma once

#include <memory>

#include "ui/panel/BlockViewPanel.h"

namespace platform {
class Button;
}  // namespace platform

namespace orvo {

class Block;
class MapPreset;
class Me;
class Upgrade;

// The repair button over a closed house, garage, station or factory of the farm layout. It grows
// in over 0.2 s (untouchable meanwhile). Pressing it opens the preset for good (its record gets
// availability 1) and gives the object its working record; a block with upgrades is rebuilt in the
// look of its next upgrade, with that upgrade's gains, and when that look cannot be made nothing
// changes at all. The first opening of a preset is announced as "EventTypeMapPresetOpen" (bubbling
// to the root, the preset as data), once.
class HouseRepairPanel : public BlockViewPanel {
public:
    static constexpr int PANEL_WIDTH = 200;
    static constexpr int PANEL_HEIGHT = 80;
    static constexpr const char* REPAIR_PICTURE = "repairBtn.png";
    static constexpr double GROW_SECONDS = 0.2;
    static constexpr double START_SCALE = 0.1;

    explicit HouseRepairPanel(const std::shared_ptr<BlockView>& blockView);

    // Built when the panel reaches the stage; none before.
    const std::shared_ptr<platform::Button>& repairBtn() const { return repairBtn_; }

protected:
    void addedToStage() override;

private:
    std::weak_ptr<HouseRepairPanel> weakSelf();
    void growIn();
    void onRepair();
    // The preset's view in the upgrade's look; null when it cannot be made.
    static std::shared_ptr<BlockView> makeUpgradedView(const std::shared_ptr<MapPreset>& preset,
                                                       const Upgrade& upgrade);
    // The preset's view gives way to the one in the upgrade's look, which gets the working record.
    void rebuild(MapView& map, const std::shared_ptr<BlockView>& oldView, const std::shared_ptr<BlockView>& newView,
                 const std::shared_ptr<MapPreset>& preset, Upgrade& upgrade, Me& me);
    static void recordUpgrade(Me& me, const MapPreset& preset, const Upgrade& upgrade);

    std::shared_ptr<platform::Button> repairBtn_;
};

}  // namespace orvo
