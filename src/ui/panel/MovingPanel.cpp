#include "ui/panel/MovingPanel.h"

#include "map/blockView/BlockView.h"

namespace orvo {

MovingPanel::MovingPanel(const std::shared_ptr<BlockView>& blockView, OkFunc okFunc, CancelFunc cancelFunc,
                         bool usePointTF)
    : BlockViewPanel(blockView), okFunc_(std::move(okFunc)), cancelFunc_(std::move(cancelFunc)), usePointTF_(usePointTF) {}

void MovingPanel::stickAndResize() {
    const auto view = blockView();
    if (!view) return;
    setPosition(view->x(), view->y() + DROP_PER_SIZE * view->size());
}

}  // namespace orvo
