#pragma once

#include <memory>

#include "map/blockView/BlockView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// The choice of a monument to build on a rented plot.
class MonumentWindow : public PendingWindow {
public:
    explicit MonumentWindow(const std::shared_ptr<BlockView>& blockView)
        : PendingWindow(WHOLE_SCREEN, WHOLE_SCREEN, "the choice of a monument", blockView) {}

    std::shared_ptr<BlockView> blockView() const { return viewAs<BlockView>(); }
};

}  // namespace orvo
