/*
 * Turns one finger's press, moves and release into hooks that subclasses act on. Arriving on the
 * stage installs the listener; each single touch then passes through onTouch, which stores the
 * local point and hands the touch on by phase. The press picks the held symbol, the moves first
 * test the threshold and then carry the symbol, and the release calls the subclass before letting
 * go of it. The drag flag separates the two kinds of move and is cleared on release and on
 * arrival.
 */
#include "map/dragContainer/DragContainer.h"

#include "app/SuperManager.h"
#include "event/DragContainerEvent.h"
#include "platform/core/Scheduler.h"
#include "toolkit/IGameFrame.h"
#include "ui/symbol/DragSymbol.h"

namespace orvo {
namespace {

double screenRatio() { return SuperManager::hasGameFrame() ? SuperManager::gameFrame().ratio() : 1.0; }

void stopTweensOf(DragSymbol& symbol) {
    if (SuperManager::hasGameFrame()) SuperManager::gameFrame().juggler().removeTweens(&symbol);
}

}  // namespace

void DragContainer::close() { removeFromParent(false); }

// The touch listener belongs to the overlay itself and goes with it.
void DragContainer::addedToStage() {
    symbolDragged_ = false;
    touchListener_ = addEventListener(platform::TouchEvent::kType, [this](platform::Event& event) {
        if (auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event)) onTouch(*touchEvent);
    });
}

void DragContainer::removedFromStage() {
    removeEventListener(platform::TouchEvent::kType, touchListener_);
    touchListener_ = 0;
    dragged_.reset();
    removeChildren(0, -1, true);
}

void DragContainer::onTouch(platform::TouchEvent& event) {
    const auto touches = event.getTouches(this);
    // Stopped before the fingers are counted, so a gesture with two fingers does not reach later
    // listeners either.
    event.stopImmediatePropagation();
    if (touches.size() != 1) return;
    // An act may close the overlay, which may leave nothing else holding it.
    const auto self = shared_from_this();
    const platform::Touch& touch = *touches.front();
    // Stored before the phase is handled, because the move handler and the subclass hooks read it.
    localPoint_ = touch.getLocation(this);
    switch (touch.phase()) {
        case platform::TouchPhase::Began: onBegan(touch); break;
        case platform::TouchPhase::Moved: onMoved(touch); break;
        case platform::TouchPhase::Ended: onEnded(); break;
        default: break;
    }
}

void DragContainer::onBegan(const platform::Touch& touch) {
    dragged_.reset();
    const auto& target = touch.target();
    // The symbol is sought exactly one level above the object hit; a part nested deeper would hold
    // nothing.
    if (target && target->parent()) {
        if (auto* symbol = dynamic_cast<DragSymbol*>(target->parent())) {
            dragged_ = std::static_pointer_cast<DragSymbol>(symbol->shared_from_this());
        }
    }
    globalTouchBeganPoint_ = touch.getLocation(nullptr);
}

// The move that passes the threshold starts the drag without moving the symbol.
void DragContainer::onMoved(const platform::Touch& touch) {
    if (symbolDragged_) {
        if (dragged_) {
            stopTweensOf(*dragged_);
            dragged_->setDragArrowVisible(false);
            dragged_->setPosition(localPoint_.x, localPoint_.y);
        }
        draggedPoint_ = localPoint_;
        onTouchMoved();
        return;
    }
    if (!dragged_) return;
    const platform::Point distance = globalTouchBeganPoint_ - touch.getLocation(nullptr);
    // Squares are compared, so no root is needed: at a ratio of 2 the limit is 128, and a move of
    // 8 by 8 starts the drag while 8 by 7, at 113, does not.
    if (distance.x * distance.x + distance.y * distance.y < DRAG_THRESHOLD_PER_RATIO * screenRatio()) return;
    symbolDragged_ = true;
    DragContainerEvent started(DragContainerEvent::DRAG_START);
    dispatchEvent(started);
    onStartDrag();
}

void DragContainer::onEnded() {
    if (dragged_) {
        stopTweensOf(*dragged_);
        dragged_->setDragArrowVisible(true);
        DragContainerEvent ended(DragContainerEvent::DRAG_ENDED);
        dispatchEvent(ended);
    }
    symbolDragged_ = false;
    // The hook may close the overlay and so drop the symbol already; the reset below serves an
    // overlay that stays open.
    onTouchEnded();
    dragged_.reset();
}

}  // namespace orvo
