#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "toolkit/display/StageSprite.h"

namespace orvo {

class DragSymbol;

// A drag-to-act overlay over the farm map: it holds a drag symbol that the player presses and
// drags across map objects, and its subclasses act on what the symbol passes. The base follows
// the one finger: a press on a symbol holds it, a move of at least 8 x the square root of the
// screen ratio (in stage units) from the press starts the drag, and from the next move on the
// symbol follows the finger. Touches on the overlay go no further: the map neither pans nor zooms
// under a drag; events with several fingers are ignored.
//
// The overlay may leave the map and come back: leaving disposes its content, arriving builds it
// anew.
class DragContainer : public StageSprite {
public:
    // The drag starts once dx^2 + dy^2 reaches this times the screen ratio.
    static constexpr double DRAG_THRESHOLD_PER_RATIO = 64;

    DragContainer() = default;

    // Takes the overlay off its parent without disposing it.
    void close();

    const std::shared_ptr<DragSymbol>& dragged() const { return dragged_; }
    void setDragged(std::shared_ptr<DragSymbol> symbol) { dragged_ = std::move(symbol); }
    // Where the dragged symbol was put last, in the overlay's coordinates.
    const platform::Point& draggedPoint() const { return draggedPoint_; }

protected:
    // Base: the drag flag cleared and the touches listened to. Subclasses call it first.
    void addedToStage() override;
    // Base: the touches no longer listened to; every child removed and disposed.
    void removedFromStage() override;
    virtual void onStartDrag() {}
    virtual void onTouchMoved() {}
    // Runs before the held symbol is forgotten.
    virtual void onTouchEnded() {}

    // The current touch's position in the overlay's coordinates.
    const platform::Point& localPoint() const { return localPoint_; }

private:
    void onTouch(platform::TouchEvent& event);
    void onBegan(const platform::Touch& touch);
    void onMoved(const platform::Touch& touch);
    void onEnded();

    platform::ListenerId touchListener_ = 0;
    platform::Point globalTouchBeganPoint_;
    bool symbolDragged_ = false;
    std::shared_ptr<DragSymbol> dragged_;
    platform::Point draggedPoint_;
    platform::Point localPoint_;
};

}  // namespace orvo
