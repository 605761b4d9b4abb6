#pragma once

#include <memory>

#include "map/blockView/BlockView.h"
#include "ui/window/Panel.h"

namespace orvo {

// A panel about one map object: the pop-overs a tap puts on the map at the object and the detail
// bars the HUD shows of it. A pop-over is placed once, in the panel layer's scene coordinates, so
// it stays at its object as the map moves; the next tap or hidePanels closes it. The view is held
// weakly: the map owns it.
class MapObjectPanel : public Panel {
public:
    explicit MapObjectPanel(const std::shared_ptr<BlockView>& blockView, int pw = 0, int ph = 0)
        : Panel(pw, ph), blockView_(blockView) {}

    std::shared_ptr<BlockView> blockView() const { return blockView_.lock(); }

protected:
    template <class View>
    std::shared_ptr<View> viewAs() const {
        return std::dynamic_pointer_cast<View>(blockView_.lock());
    }

private:
    std::weak_ptr<BlockView> blockView_;
};

}  // namespace orvo
