#pragma once

#include "manager/IQuestColumn.h"
#include "ui/window/Panel.h"

namespace orvo {

// The quest column on the left of the HUD, 120 x 480. To be filled with the quest screens: one cell
// per active quest with its mark when its goals are met; until then the column holds no cells, so
// rebuilding it and refreshing its marks leave it empty.
class GNBQuestPanel : public Panel, public IQuestColumn {
public:
    static constexpr int WIDTH = 120;
    static constexpr int HEIGHT = 480;

    GNBQuestPanel() : Panel(WIDTH, HEIGHT) {}

    // Rebuilds the column from the player's active quests.
    void showQuestSymbols() { removeChildren(); }
    void showEnoughQuestTips() override {}
};

}  // namespace orvo
