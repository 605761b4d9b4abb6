#pragma once

#include <functional>
#include <memory>

#include "platform/display/Point.h"
#include "ui/panel/BlockViewPanel.h"

namespace orvo {

// The move-mode panel under a lifted view: ok, cancel, turn and remove. One at a time; hidePanels
// spares it, and the scene re-places it at every zoom step through stickAndResize.
//
// To be filled with move mode: the buttons, the touch area on the view, the cell text and the ok
// button's buildability test. Until then the panel only follows its view.
class MovingPanel : public BlockViewPanel {
public:
    using OkFunc = std::function<void(const platform::Point&)>;
    using CancelFunc = std::function<void()>;
    // Units per cell of the view's size that the panel stands below the view's anchor.
    static constexpr double DROP_PER_SIZE = 25;

    MovingPanel(const std::shared_ptr<BlockView>& blockView, OkFunc okFunc, CancelFunc cancelFunc = {},
                bool usePointTF = false);

    void setRemoveFunc(CancelFunc removeFunc) { removeFunc_ = std::move(removeFunc); }
    bool usePointTF() const { return usePointTF_; }

    // Moves the panel to (view x, view y + 25 x view size).
    virtual void stickAndResize();

private:
    OkFunc okFunc_;
    CancelFunc cancelFunc_;
    CancelFunc removeFunc_;
    bool usePointTF_;
};

}  // namespace orvo
