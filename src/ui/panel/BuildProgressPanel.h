#pragma once

#include "ui/panel/BlockViewPanel.h"

namespace orvo {

// The panel over a building under construction. hidePanels spares it.
//
// To be filled with the map panels: the countdown, the open button that finishes the building,
// the progress button that opens the skip panel, and "MapViewEventTypeBlockViewBuildt" when the
// time is over.
class BuildProgressPanel : public BlockViewPanel {
public:
    using BlockViewPanel::BlockViewPanel;
};

}  // namespace orvo
