#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/window/Panel.h"

namespace orvo {

class BlockView;
class MapView;
class Me;

// A pop-over stuck to a map view: the scene keeps it at the view's position at every zoom step.
// It holds its view weakly; the scene closes it when it takes the view off the map.
class BlockViewPanel : public Panel {
public:
    explicit BlockViewPanel(const std::shared_ptr<BlockView>& blockView, int pw = 0, int ph = 0)
        : Panel(pw, ph), blockView_(blockView) {}

    std::shared_ptr<BlockView> blockView() const { return blockView_.lock(); }
    bool isFor(const BlockView* view) const { return view && blockView_.lock().get() == view; }

    // Whether the player can pay the cost of a panel's action: what the player holds decides. The
    // administrator switch lets every cost pass only in a developer run, so no other run can drive a
    // count below zero.
    static bool canPay(const Me& me, const std::string& key, std::int64_t qty);
    // Started with --developer.
    static bool developerRun();

protected:
    // The scene whose panel layer holds the panel; none while it is not on one.
    MapView* mapView() const;

private:
    std::weak_ptr<BlockView> blockView_;
};

}  // namespace orvo
