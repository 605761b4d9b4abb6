#pragma once

#include <memory>

#include "ui/panel/BlockViewPanel.h"

namespace orvo {

// The pop-over of the drag tools over a map object (sickle, seed, feed): the player drags a tool out
// of it across the map objects. The game manager holds a level-up back while a finger holds a tool.
//
// To be filled with the map panels: the tool cells and the dragging itself, which send the two
// events below, bubbling, when a finger takes and releases a tool.
class DragSymbolPanel : public BlockViewPanel {
public:
    static constexpr const char* TOUCH_BEGAN = "DragSymbolPanelTouchBegan";
    static constexpr const char* TOUCH_ENDED = "DragSymbolPanelTouchEnded";

    using BlockViewPanel::BlockViewPanel;
};

}  // namespace orvo
