/*
 * Keeps the list of current touches and turns each batch of input into phase changes followed by
 * one round of events. Mouse calls are translated into the same batches that injectTouches takes,
 * with a second simulated finger when a modifier key asks for it. A batch first ages the old
 * phases, then applies its inputs, dispatches, and last removes ended touches, so listeners still
 * see a touch in its Ended phase. Time moves only through advanceTime, which the tap counting
 * depends on.
 */
#include "platform/display/TouchProcessor.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform {

// Only a weak reference is kept, so the processor does not keep the stage alive; once the stage is
// gone, hit tests find nothing.
TouchProcessor::TouchProcessor(std::shared_ptr<Stage> stage) : stage_(stage) {}

std::shared_ptr<Touch> TouchProcessor::findTouch(int id) const {
    for (const auto& touch : touches_) {
        if (touch->id() == id) return touch;
    }
    return nullptr;
}

int TouchProcessor::numCurrentTouches() const {
    // A hovering pointer is in the list but is not pressed, so it is left out of the count.
    return int(std::count_if(touches_.begin(), touches_.end(),
                             [](const auto& t) { return t->phase() != TouchPhase::Hover; }));
}

std::shared_ptr<DisplayObject> TouchProcessor::hitAt(double x, double y) const {
    auto stage = stage_.lock();
    if (!stage) return nullptr;
    DisplayObject* hit = stage->hitTest(stage->globalToLocal({x, y}));
    // The raw hit is turned into shared ownership, so a touch's target stays alive even when it is
    // taken off the stage during the touch.
    return hit ? std::static_pointer_cast<DisplayObject>(hit->weak_from_this().lock()) : nullptr;
}

void TouchProcessor::injectTouch(int id, TouchPhase phase, double x, double y) {
    injectTouches({TouchInput{id, phase, x, y}});
}

void TouchProcessor::injectTouches(const std::vector<TouchInput>& inputs) {
    // What changed last time is stationary now, unless this batch changes it again.
    for (auto& touch : touches_) {
        // Hover keeps its phase, because a pointer at rest is still hovering.
        if (touch->phase_ == TouchPhase::Began || touch->phase_ == TouchPhase::Moved) {
            touch->phase_ = TouchPhase::Stationary;
        }
    }
    std::vector<std::shared_ptr<DisplayObject>> leftHoverTargets;
    for (const auto& input : inputs) {
        if (auto left = apply(input)) leftHoverTargets.push_back(std::move(left));
    }
    dispatch(leftHoverTargets);
    std::erase_if(touches_, [](const auto& t) { return t->phase_ == TouchPhase::Ended; });
}

// Finds or creates the touch, then chooses its phase and target. A hover looks up its target anew
// on each input, while a pressed touch keeps the one found when it began.
std::shared_ptr<DisplayObject> TouchProcessor::apply(const TouchInput& input) {
    auto touch = findTouch(input.id);
    if (!touch) {
        // Neither phase can start a touch: there is no press to end or to hold.
        if (input.phase == TouchPhase::Ended || input.phase == TouchPhase::Stationary) {
            logWarning("touch input for an unknown touch id ignored");
            return nullptr;
        }
        touch = std::make_shared<Touch>(input.id);
        // Previous and current position start equal, so the first movement is zero instead of a
        // jump from the stage origin.
        touch->globalX_ = touch->previousGlobalX_ = input.x;
        touch->globalY_ = touch->previousGlobalY_ = input.y;
        // A move without a began (a finger that was down before the window saw it) starts the touch.
        touch->phase_ = input.phase == TouchPhase::Hover ? TouchPhase::Hover : TouchPhase::Began;
        touches_.push_back(touch);
    } else {
        touch->previousGlobalX_ = touch->globalX_;
        touch->previousGlobalY_ = touch->globalY_;
        touch->globalX_ = input.x;
        touch->globalY_ = input.y;
    }
    const TouchPhase before = touch->phase_;
    // A new touch that is not a hover has just been given the Began phase and has no target yet.
    // This sends a first Moved input through the press branch below.
    const bool fresh = before == TouchPhase::Began && touch->target_ == nullptr;
    touch->timestamp_ = time_;

    std::shared_ptr<DisplayObject> leftHover;
    if (input.phase == TouchPhase::Hover) {
        auto previous = touch->target_;
        touch->phase_ = TouchPhase::Hover;
        touch->target_ = hitAt(input.x, input.y);
        // The object the pointer left is handed back because it is no longer a target of this
        // touch and would otherwise not be told.
        if (previous && previous != touch->target_) leftHover = previous;
    } else if (input.phase == TouchPhase::Began || fresh || before == TouchPhase::Hover) {
        // A press starts on whatever lies under it and keeps that target until it ends.
        touch->phase_ = TouchPhase::Began;
        touch->target_ = hitAt(input.x, input.y);
        countTap(*touch);
        // An Ended input that comes this way still gets a target and a tap count before it ends.
        if (input.phase == TouchPhase::Ended) touch->phase_ = TouchPhase::Ended;
    } else {
        touch->phase_ = input.phase;
    }
    if (touch->phase_ == TouchPhase::Ended) {
        // Stored at the release, so the multi-tap time runs from one release to the next press.
        lastTap_ = LastTap{touch->globalX_, touch->globalY_, time_, touch->tapCount_};
    }
    return leftHover;
}

void TouchProcessor::countTap(Touch& touch) {
    // Both limits are inclusive. After a first tap released at time 1.0, a press at 1.2 within 25
    // units counts as 2, while a press at 1.4 starts again at 1.
    const bool continues = lastTap_ && time_ - lastTap_->time <= kMultiTapTime &&
                           Point::distance({lastTap_->x, lastTap_->y}, {touch.globalX_, touch.globalY_}) <=
                               kMultiTapDistance;
    touch.tapCount_ = continues ? lastTap_->count + 1 : 1;
}

void TouchProcessor::dispatch(const std::vector<std::shared_ptr<DisplayObject>>& extraTargets) {
    std::vector<std::shared_ptr<DisplayObject>> targets;
    for (const auto& touch : touches_) {
        // These shared copies keep the targets alive while listeners run, even if a listener
        // changes the display tree.
        if (touch->target_) targets.push_back(touch->target_);
    }
    targets.insert(targets.end(), extraTargets.begin(), extraTargets.end());
    if (targets.empty()) return;

    // Every object hears one event per change, however many of the touches lie below it, so that a
    // pinch container sees both fingers once.
    TouchEvent event(touches_, shift_, ctrl_);
    std::unordered_set<const DisplayObject*> reached;
    for (const auto& target : targets) {
        // Skips a target that already heard the event, either as the target of another finger or
        // as a parent of an earlier target.
        if (reached.count(target.get())) continue;
        DisplayObject::BubbleBarrier barrier(&reached);
        target->dispatchEvent(event);
        // The chain is recorded after its own dispatch, so during the bubbling the set holds only
        // objects from earlier targets. With siblings A and B in one container, A's walk records
        // A, the container and its parents; B's walk then adds only B and stops.
        for (const DisplayObject* current = target.get(); current && !reached.count(current);
             current = current->parent()) {
            reached.insert(current);
        }
    }
}

void TouchProcessor::mouseDown(double x, double y, bool ctrl, bool shift) {
    ctrl_ = ctrl;
    shift_ = shift;
    std::vector<TouchInput> inputs{{kMouseId, TouchPhase::Began, x, y}};
    auto stage = stage_.lock();
    // Decided once at the press. Pressing a modifier later in the drag does not add a finger; it
    // only changes how an existing one moves.
    fingerSimulated_ = simulateMultitouch_ && (ctrl || shift) && stage;
    if (fingerSimulated_) {
        // Mirrored about the stage centre: on an 800x600 stage, a press at (100, 50) puts the
        // finger at (700, 550).
        inputs.push_back({kSimulatedFingerId, TouchPhase::Began, stage->stageWidth() - x, stage->stageHeight() - y});
    }
    injectTouches(inputs);
}

void TouchProcessor::mouseMove(double x, double y, bool buttonDown, bool ctrl, bool shift) {
    ctrl_ = ctrl;
    shift_ = shift;
    if (!buttonDown) {
        injectTouch(kMouseId, TouchPhase::Hover, x, y);
        return;
    }
    std::vector<TouchInput> inputs{{kMouseId, TouchPhase::Moved, x, y}};
    auto mouse = findTouch(kMouseId);
    auto finger = findTouch(kSimulatedFingerId);
    auto stage = stage_.lock();
    if (fingerSimulated_ && finger && mouse && stage) {
        // Shift is tested first, so it wins when both keys are held. With neither key, the finger
        // gets no input and becomes stationary.
        if (shift) {
            // The mouse touch still holds its old position here, so the difference is this step: a
            // mouse going from 100 to 110 takes the finger from 700 to 710.
            inputs.push_back({kSimulatedFingerId, TouchPhase::Moved, finger->globalX() + x - mouse->globalX(),
                              finger->globalY() + y - mouse->globalY()});
        } else if (ctrl) {
            inputs.push_back({kSimulatedFingerId, TouchPhase::Moved, stage->stageWidth() - x, stage->stageHeight() - y});
        }
    }
    injectTouches(inputs);
}

void TouchProcessor::mouseUp(double x, double y) {
    std::vector<TouchInput> inputs{{kMouseId, TouchPhase::Ended, x, y}};
    if (auto finger = findTouch(kSimulatedFingerId); finger && fingerSimulated_) {
        // The finger ends at its own last position, not at the mirrored release point.
        inputs.push_back({kSimulatedFingerId, TouchPhase::Ended, finger->globalX(), finger->globalY()});
    }
    fingerSimulated_ = false;
    auto mouse = findTouch(kMouseId);
    // A release whose press the stage never saw (pressed outside the window) is no touch.
    if (mouse && mouse->phase() != TouchPhase::Hover) injectTouches(inputs);
}

void TouchProcessor::endHover() {
    auto hover = findTouch(kMouseId);
    if (!hover || hover->phase() != TouchPhase::Hover) return;
    auto target = hover->target_;
    hover->phase_ = TouchPhase::Ended;
    // The target is cleared before the event goes out, so isTouching no longer matches the object
    // that was left; it hears the event as an extra target. This route bypasses apply, so the last
    // tap stays as it was.
    hover->target_.reset();
    if (target) dispatch({target});
    std::erase_if(touches_, [](const auto& t) { return t->phase_ == TouchPhase::Ended; });
}

void TouchProcessor::cancelTouches() {
    std::vector<TouchInput> inputs;
    for (const auto& touch : touches_) {
        // The inputs are collected first because injectTouches changes the list being read. Each
        // touch ends at its current position, so its last movement is zero.
        if (touch->phase() != TouchPhase::Hover) inputs.push_back({touch->id(), TouchPhase::Ended, touch->globalX(), touch->globalY()});
    }
    if (!inputs.empty()) injectTouches(inputs);
    fingerSimulated_ = false;
}

}  // namespace platform
