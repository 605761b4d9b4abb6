#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "helper/LifetimeToken.h"
#include "object/MoveCommand.h"
#include "platform/core/Scheduler.h"

namespace orvo {

class AStarNode;
class BlockView;
class IHasCommander;

// Glides one walker along a route, one cell a step: each step is a linear tween of the walker's
// position lasting speed / time scale seconds, shows the walk movement and facing of its direction,
// and is reported to the farm scene ("MapViewEventTypeBlockViewMove", bubbling) when it ends, which
// keeps the walker's cell, depth layer and record up to date.
//
// A new walk replaces the steps not yet begun and the completion function; the step under way
// always glides on to its own cell first. At the end of a walk the completion function runs, then
// the walker rests (idle). Taken off the map, the walker stops: its glide is removed, its steps are
// dropped and its completion function is never called.
//
// The walker owns its commander and makes it in its own constructor; the commander reads the
// walker's speed once then.
class Commander {
public:
    using Route = std::vector<AStarNode*>;
    using CompFunc = std::function<void()>;

    // The walker and its view are one object, seen through its two bases.
    Commander(IHasCommander& walker, BlockView& view);
    Commander(const Commander&) = delete;
    Commander& operator=(const Commander&) = delete;

    // Walks the route (its first node the walker's cell) at the time scale and calls compFunc on
    // arrival: cancel(makeMoveCommands(route, timeScale), compFunc).
    void move(const Route& aStarNodes, double timeScale = 1, CompFunc compFunc = {});
    // One step per node after the first; none for a route of fewer than two nodes. A time scale of 0
    // or below walks at 1.
    std::vector<MoveCommand> makeMoveCommands(const Route& aStarNodes, double timeScale = 1) const;
    // The steps and completion function of a new walk in place of the current one's; no steps
    // change nothing (the walk under way goes on, compFunc is never called).
    void cancel(std::vector<MoveCommand> nextCommands, CompFunc compFunc = {});
    // Takes the next step, or ends the walk when none is left.
    void execute();
    // Ends the walk where the walker is, without its completion: the scene's removal calls it.
    void stop();

    double speed() const { return speed_; }
    // A step is under way or waiting.
    bool isWalking() const { return underWay_.has_value() || !steps_.empty(); }
    std::size_t stepsLeft() const { return steps_.size(); }

private:
    void face(const MoveCommand& step);
    void glide(const MoveCommand& step);
    void onGlideEnd();
    void endWalk();

    IHasCommander& walker_;
    BlockView& view_;
    double speed_;
    std::deque<MoveCommand> steps_;
    CompFunc compFunc_;
    std::optional<MoveCommand> underWay_;
    platform::ScheduleId glideId_ = 0;
    // Counts the stops, so that a walk's end can tell that its walker was taken off meanwhile.
    unsigned stops_ = 0;
    LifetimeToken lifetime_;
};

}  // namespace orvo
