#pragma once
#include <memory>
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"
#include "toolkit/display/TouchManager.h"

namespace orvo {

class IconSymbol;
class ItemToolTip;

// Press and hold on an item's icon in a grid of icon cells: the icon grows and the item's tooltip
// shows at the top of the tooltip container until the finger lifts or starts a drag. It lets the
// touches through, so a scroller around the grid still scrolls.
class ToolTipTouchHelper {
public:
    static constexpr int kToolTipWidth = 960;
    static constexpr int kToolTipHeight = 120;
    static constexpr double kPressedIconScale = 1.1;

    ToolTipTouchHelper(const std::shared_ptr<platform::DisplayObject>& dispatcher,
                       const std::shared_ptr<platform::DisplayObjectContainer>& toolTipContainer);
    ~ToolTipTouchHelper();
    ToolTipTouchHelper(const ToolTipTouchHelper&) = delete;
    ToolTipTouchHelper& operator=(const ToolTipTouchHelper&) = delete;

    // Drops the tooltip (icons keep their present scale) and stops watching. Owners call it when
    // they close.
    void dispose();

    // The tooltip shown now, or null.
    ItemToolTip* toolTip() const { return toolTip_.get(); }

private:
    void onBegan(platform::TouchEvent& event);
    void onReleased(platform::TouchEvent& event);
    // The cell whose icon image is the touch's target, or null for a touch on anything else.
    IconSymbol* touchedSymbol() const;
    void removeToolTip();

    std::unique_ptr<TouchManager> touchManager_;
    std::weak_ptr<platform::DisplayObjectContainer> toolTipContainer_;
    std::shared_ptr<ItemToolTip> toolTip_;
};

}  // namespace orvo
