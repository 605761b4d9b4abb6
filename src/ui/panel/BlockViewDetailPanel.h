#pragma once

#include <memory>

#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The HUD's detail bar of a selected map object.
//
// To be filled with the map panels: the object's name and state, and the move button that lifts
// the view into move mode (startMoving of the scene).
class BlockViewDetailPanel : public MapObjectPanel {
public:
    using MapObjectPanel::MapObjectPanel;
};

}  // namespace orvo
