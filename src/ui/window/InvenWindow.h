#pragma once

#include <memory>

#include "map/blockView/BlockView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// The silo inventory of the building it belongs to (none: the silo's).
//
// To be filled with the inventory: the goods, the silo gauge, the upgrade button and the
// selection mode (showSelector).
class InvenWindow : public PendingWindow {
public:
    InvenWindow(int pw, int ph, const std::shared_ptr<BlockView>& blockView)
        : PendingWindow(pw, ph, "the silo inventory", blockView) {}

    std::shared_ptr<BlockView> blockView() const { return viewAs<BlockView>(); }
};

}  // namespace orvo
