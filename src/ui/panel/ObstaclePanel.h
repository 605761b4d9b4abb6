#pragma once

#include <memory>

#include "data/IDataQty.h"
#include "helper/LifetimeToken.h"
#include "ui/panel/BlockViewPanel.h"

namespace platform {
class Button;
}  // namespace platform

namespace orvo {

class ItemLogPanel;

// The pop-over of a closed obstacle: a button on the icon of the tool the obstacle asks for (its
// first cost), with the held/needed counter under it. Pressing it with enough tools clears the
// obstacle for good (its preset record gets availability 0), takes the tools and removes the view;
// with too few nothing happens, the counter already shows the shortage in red.
class ObstaclePanel : public BlockViewPanel {
public:
    static constexpr int COUNTER_WIDTH = 10;
    static constexpr int COUNTER_HEIGHT = 30;
    static constexpr double TOOL_X = 50;
    static constexpr double TOOL_Y = -150;

    // The panel of an obstacle view; none, with a logged error naming the preset, when the
    // obstacle has no cost rows (a data error that must not stop the game).
    static std::shared_ptr<ObstaclePanel> make(int pw, int ph, const std::shared_ptr<BlockView>& blockView);

    // Built at once for the given tool cost (a negative quantity).
    ObstaclePanel(int pw, int ph, const std::shared_ptr<BlockView>& blockView, IDataQtyPtr cost);

    const IDataQtyPtr& cost() const { return cost_; }
    const std::shared_ptr<platform::Button>& toolBtn() const { return toolBtn_; }
    const std::shared_ptr<ItemLogPanel>& itemLogPanel() const { return itemLogPanel_; }

private:
    void onTool();

    IDataQtyPtr cost_;
    std::shared_ptr<platform::Button> toolBtn_;
    std::shared_ptr<ItemLogPanel> itemLogPanel_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
