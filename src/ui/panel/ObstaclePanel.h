#pragma once

#include <memory>

#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The pop-over of a closed obstacle.
//
// To be filled with the map panels: a button showing the clearing item with the owned count;
// pressing it writes the preset's record with availability 0, takes the item and removes the
// obstacle's view.
class ObstaclePanel : public MapObjectPanel {
public:
    ObstaclePanel(int pw, int ph, const std::shared_ptr<BlockView>& blockView) : MapObjectPanel(blockView, pw, ph) {}
};

}  // namespace orvo
