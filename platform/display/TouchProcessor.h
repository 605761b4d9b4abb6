#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Touch.h"

namespace platform {

class Stage;

// Turns raw pointer input into touches and "touch" events on the display tree. Fed by the window's
// input pump (mouse and fingers) and directly by tests. Time comes from advanceTime, never a clock.
class TouchProcessor {
public:
    struct TouchInput {
        int id;
        TouchPhase phase;
        double x, y;
    };

    // Taps closer than this in time and distance add up to double taps.
    static constexpr double kMultiTapTime = 0.3;
    static constexpr double kMultiTapDistance = 25;
    // Id of the mouse touch and of the simulated second finger.
    static constexpr int kMouseId = 0;
    static constexpr int kSimulatedFingerId = 1;

    explicit TouchProcessor(std::shared_ptr<Stage> stage);

    // One touch change in stage coordinates, dispatched at once.
    void injectTouch(int id, TouchPhase phase, double x, double y);
    // Several changes that happen together (two fingers landing) become one event per target.
    void injectTouches(const std::vector<TouchInput>& inputs);
    void advanceTime(double seconds) { time_ += seconds; }
    double time() const { return time_; }

    // Mouse input. With the second-finger simulation on, holding Ctrl adds a finger mirrored about
    // the stage centre, holding Shift as well moves both fingers together: pinches on a desktop.
    void mouseDown(double x, double y, bool ctrl = false, bool shift = false);
    void mouseMove(double x, double y, bool buttonDown, bool ctrl = false, bool shift = false);
    void mouseUp(double x, double y);
    void setSimulateMultitouch(bool on) { simulateMultitouch_ = on; }
    bool simulateMultitouch() const { return simulateMultitouch_; }

    // The pointer left the window: its hover ends, so whatever it was over hears that.
    void endHover();
    // Ends every touch where it is (the window lost focus, a finger left the screen unseen).
    void cancelTouches();

    const std::vector<std::shared_ptr<Touch>>& currentTouches() const { return touches_; }
    int numCurrentTouches() const;
    std::shared_ptr<Touch> findTouch(int id) const;

    bool shiftDown() const { return shift_; }
    bool ctrlDown() const { return ctrl_; }

private:
    struct LastTap {
        double x, y, time;
        int count;
    };
    std::shared_ptr<DisplayObject> hitAt(double x, double y) const;
    // Applies one input; returns the old hover target when a hover moved off it.
    std::shared_ptr<DisplayObject> apply(const TouchInput& input);
    void dispatch(const std::vector<std::shared_ptr<DisplayObject>>& extraTargets);
    void countTap(Touch& touch);

    std::weak_ptr<Stage> stage_;
    std::vector<std::shared_ptr<Touch>> touches_;
    std::optional<LastTap> lastTap_;
    double time_ = 0;
    bool simulateMultitouch_ = true;
    bool shift_ = false, ctrl_ = false;
    bool fingerSimulated_ = false;
};

}  // namespace platform
