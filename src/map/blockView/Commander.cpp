#include "map/blockView/Commander.h"

#include "app/SuperManager.h"
#include "astar/AStarNode.h"
#include "eventType/MapViewEventType.h"
#include "map/MapData.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/blockView/IHasCommander.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"

namespace orvo {
namespace {

// The geometry of the farm scene the walkers walk on; none before the game has one.
const MapData* sceneMapData() {
    if (!SuperManager::hasGameFrame()) return nullptr;
    const auto* scene = dynamic_cast<const MapView*>(SuperManager::gameFrame().mapView());
    return scene && scene->started() ? &scene->mapData() : nullptr;
}

}  // namespace

Commander::Commander(IHasCommander& walker, BlockView& view) : walker_(walker), view_(view), speed_(walker.speed()) {}

void Commander::move(const Route& aStarNodes, double timeScale, CompFunc compFunc) {
    cancel(makeMoveCommands(aStarNodes, timeScale), std::move(compFunc));
}

std::vector<MoveCommand> Commander::makeMoveCommands(const Route& aStarNodes, double timeScale) const {
    if (aStarNodes.size() < 2) return {};
    const MapData* mapData = sceneMapData();
    if (!mapData) {
        platform::logWarning("a walker was sent walking without a farm scene; it stays where it is");
        return {};
    }
    const double scale = timeScale > 0 ? timeScale : 1;
    std::vector<MoveCommand> steps;
    steps.reserve(aStarNodes.size() - 1);
    for (std::size_t i = 1; i < aStarNodes.size(); ++i) {
        const AStarNode& from = *aStarNodes[i - 1];
        const AStarNode& to = *aStarNodes[i];
        const platform::Point fromPoint = mapData->toViewPoint(from.gridX(), from.gridY());
        const platform::Point toPoint = mapData->toViewPoint(to.gridX(), to.gridY());
        steps.emplace_back(from.gridX(), from.gridY(), to.gridX(), to.gridY(), int(fromPoint.x), int(fromPoint.y),
                           int(toPoint.x), int(toPoint.y), to.gridX() - from.gridX(), to.gridY() - from.gridY(), scale);
    }
    return steps;
}

void Commander::cancel(std::vector<MoveCommand> nextCommands, CompFunc compFunc) {
    if (nextCommands.empty() || view_.isDisposed()) return;
    steps_.assign(nextCommands.begin(), nextCommands.end());
    compFunc_ = std::move(compFunc);
    if (!underWay_) execute();
}

void Commander::execute() {
    if (steps_.empty()) {
        endWalk();
        return;
    }
    const MoveCommand step = steps_.front();
    steps_.pop_front();
    underWay_ = step;
    // The movement is chosen before the step's time scale is set: a movement built anew for this
    // step plays at the pace the walker had before.
    face(step);
    walker_.setTimeScale(step.timeScale);
    glide(step);
}

void Commander::stop() {
    if (glideId_ && SuperManager::hasGameFrame()) SuperManager::gameFrame().juggler().removeByID(glideId_);
    glideId_ = 0;
    steps_.clear();
    compFunc_ = {};
    underWay_.reset();
    ++stops_;
}

// The test on x comes first; a step that changes nothing walks away from the viewer.
void Commander::face(const MoveCommand& step) {
    if (step.gridDirX > 0) {
        walker_.walkFront(-1);
    } else if (step.gridDirX < 0) {
        walker_.walkBack(-1);
    } else if (step.gridDirY > 0) {
        walker_.walkFront(1);
    } else {
        walker_.walkBack(1);
    }
}

void Commander::glide(const MoveCommand& step) {
    platform::TweenOptions options;
    options.onComplete = lifetime_.guard([this, weakView = view_.weak_from_this()] {
        // The walker stays alive through its own step's end, whatever the completion does to it.
        const auto keepAlive = weakView.lock();
        if (keepAlive) onGlideEnd();
    });
    glideId_ = SuperManager::gameFrame().juggler().tween(view_.shared_from_this(), speed_ / step.timeScale,
                                                         {{"x", step.toX}, {"y", step.toY}}, std::move(options));
}

void Commander::onGlideEnd() {
    glideId_ = 0;
    const MoveCommand step = *underWay_;
    const unsigned stopsBefore = stops_;
    view_.dispatchEventWith(MapViewEventType::BLOCKVIEW_MOVE, true,
                            MapViewEventType::BlockViewMove{step.toGridX, step.toGridY, step.toX, step.toY});
    if (stops_ != stopsBefore) return;
    underWay_.reset();
    execute();
}

void Commander::endWalk() {
    // The completion stays stored until the next walk replaces it; a walk it starts begins now.
    const CompFunc compFunc = compFunc_;
    const unsigned stopsBefore = stops_;
    if (compFunc) compFunc();
    if (stops_ != stopsBefore) return;
    walker_.idle();
}

}  // namespace orvo
