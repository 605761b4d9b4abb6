#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Canvas;
class Image;
}  // namespace platform

namespace orvo {

// The round icon a drag-to-act overlay of the map holds: a white disc of radius 40 at alpha 0.8
// with a drag arrow at its lower right, and an optional picture on top. The overlay knows it as
// the parent of whatever the finger touches, hides the arrow while dragging and puts the symbol
// back at its origin (ox, oy) when a drag acted on nothing.
class DragSymbol : public platform::Sprite {
public:
    static constexpr double DISC_RADIUS = 40;
    static constexpr double DISC_ALPHA = 0.8;
    static constexpr const char* ARROW_PICTURE = "sowSymbolArrow.png";
    static constexpr double ARROW_OFFSET = 20;

    explicit DragSymbol(std::shared_ptr<platform::Image> img = nullptr);

    // None when the main atlas lacks its picture.
    const std::shared_ptr<platform::Image>& dragArrow() const { return dragArrow_; }
    void setDragArrowVisible(bool visible);
    int ox() const { return ox_; }
    int oy() const { return oy_; }
    void setOx(int ox) { ox_ = ox; }
    void setOy(int oy) { oy_ = oy; }

    virtual void onMoved() {}
    // Redraws what the symbol tells; nothing in the base.
    virtual void refresh() {}

private:
    std::shared_ptr<platform::Canvas> disc_;
    std::shared_ptr<platform::Image> dragArrow_;
    int ox_ = 0;
    int oy_ = 0;
};

}  // namespace orvo
