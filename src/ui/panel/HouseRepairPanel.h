#pragma once

#include <memory>

#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The repair button over a closed house, garage, station or factory.
//
// To be filled with the map panels: pressing it writes the preset's record with availability 1,
// rebuilds the view with the block's next upgrade when it has one (giving that upgrade's gains)
// and sends "EventTypeMapPresetOpen" when the preset had no record before.
class HouseRepairPanel : public MapObjectPanel {
public:
    explicit HouseRepairPanel(const std::shared_ptr<BlockView>& blockView) : MapObjectPanel(blockView) {}
};

}  // namespace orvo
