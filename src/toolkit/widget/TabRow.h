#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"

namespace orvo {

// A window's row of tabs: the tabs stand evenly spaced from the first one's middle, each caption
// under its tab, and the marker of the chosen tab pops up over it.
class TabRow {
public:
    TabRow(double firstX, double step, double tabY, double captionY)
        : firstX_(firstX), step_(step), tabY_(tabY), captionY_(captionY) {}

    double xOf(std::size_t index) const { return firstX_ + step_ * double(index); }
    // A centred piece of the tab (its back or its button) to the tab's middle.
    void placeTab(platform::DisplayObject& piece, std::size_t index) const { piece.setPosition(xOf(index), tabY_); }
    // A centred caption under the tab.
    void placeCaption(platform::DisplayObject& caption, std::size_t index) const {
        caption.setPosition(xOf(index), captionY_);
    }

    // The marker moves onto the tab and grows from fromScale to its own size, overshooting a little.
    static void popMarker(platform::Scheduler& juggler, const std::shared_ptr<platform::DisplayObject>& marker,
                          const platform::DisplayObject& tab, double fromScale, double seconds);

private:
    double firstX_;
    double step_;
    double tabY_;
    double captionY_;
};

}  // namespace orvo
