#include "map/MapViewHelper.h"

namespace orvo {

void MapViewHelper::selectView(const std::shared_ptr<BlockView>& blockView) {
    if (blockView) selectedView_ = blockView;
}

}  // namespace orvo
