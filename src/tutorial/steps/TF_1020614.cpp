/*
 * Moves the camera to the block being placed, and only then makes the block and its panel
 * touchable and waits for the close.
 */
#include "tutorial/steps/TF_1020614.h"

#include "map/blockView/BlockView.h"
#include "ui/panel/MovingPanel.h"

namespace orvo {

void TF_1020614::afterShowWords() {
    auto panel = getPanelByClass<MovingPanel>();
    if (!panel || !panel->okBtn()) {
        complete();
        return;
    }
    addTarget(panel->okBtn());
    auto placed = panel->blockView();
    // The callback holds the panel and block weakly: a panel gone before the camera arrives
    // completes the step instead of leaving it waiting.
    zoomToView(placed, 1, 1, [this, weakPanel = std::weak_ptr<MovingPanel>(panel), weakPlaced = std::weak_ptr<BlockView>(placed)] {
        auto shown = weakPanel.lock();
        if (!shown) {
            complete();
            return;
        }
        if (auto block = weakPlaced.lock()) block->setTouchable(true);
        shown->setTouchable(true);
        addEventWhenPanelClosed(shown, [this] { complete(); });
    });
}

}  // namespace orvo
