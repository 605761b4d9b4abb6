#pragma once

#include <memory>

#include "ui/window/Panel.h"

namespace orvo {

class BlockView;
class MapView;

// A pop-over stuck to a map view: the scene keeps it at the view's position at every zoom step.
// It holds its view weakly; the scene closes it when it takes the view off the map.
class BlockViewPanel : public Panel {
public:
    explicit BlockViewPanel(const std::shared_ptr<BlockView>& blockView, int pw = 0, int ph = 0)
        : Panel(pw, ph), blockView_(blockView) {}

    std::shared_ptr<BlockView> blockView() const { return blockView_.lock(); }
    bool isFor(const BlockView* view) const { return view && blockView_.lock().get() == view; }

protected:
    // The scene whose panel layer holds the panel; none while it is not on one.
    MapView* mapView() const;

private:
    std::weak_ptr<BlockView> blockView_;
};

}  // namespace orvo
