#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MapSceneTest.h"
#include "astar/AStarNode.h"
#include "eventType/MapViewEventType.h"
#include "platform/core/AppRuntime.h"
#include "tests/support/InstalledRuntime.h"

namespace orvo::test {

// A started farm scene whose walkers walk: the scene is the frame's map (the walkers read its
// geometry), the scheduler runs in frames of 1/64 s (so that a step of 0.5 s or 0.25 s ends on a
// frame) and game time stands at GAME_START until a test moves it.
class WalkerTest : public MapSceneTest {
protected:
    static constexpr double FRAME = 1.0 / 64;
    static constexpr std::int32_t GAME_START = 100000;

    void SetUp() override {
        // The game clock runs on the frame's manual clock, and a fresh ticker reads it.
        processRuntime.install(
            std::make_shared<platform::AppRuntime>(std::shared_ptr<platform::Clock>(std::shared_ptr<void>(), &frame.clock)));
        SuperManager::resetForTests();
        Ticker::setInitialTime(GAME_START);
        MapSceneTest::SetUp();
        frame.map = map;
    }

    void TearDown() override {
        MapSceneTest::TearDown();
        frame.map = nullptr;
        frame.scheduler.purge();
        Ticker::setInitialTime(0);
        SuperManager::resetForTests();
        processRuntime.restore();
    }

    std::int64_t now() const { return SuperManager::ticker().currentTime(); }
    void advanceGameTime(std::int64_t seconds) { frame.clock.advance(seconds * 1000); }

    // Runs the scheduler for whole frames of 1/64 s.
    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) frame.scheduler.advanceTime(FRAME);
    }
    void runSeconds(double seconds) { runFrames(int(std::lround(seconds / FRAME))); }

    InstalledRuntime processRuntime;

    std::vector<AStarNode*> nodes(std::initializer_list<GridPoint> cells) {
        std::vector<AStarNode*> route;
        for (const GridPoint& cell : cells) route.push_back(map->mapGrid().getAStarNode(cell.x, cell.y));
        return route;
    }

    // A view of the definition with that key, placed at the cell.
    template <class View>
    std::shared_ptr<View> place(const std::string& blockKey, int gridX, int gridY, bool occupying = true) {
        return std::dynamic_pointer_cast<View>(placeBlock(blockKey, gridX, gridY, occupying));
    }

    // Every step a view reports, as the cells it reached.
    struct StepLog {
        std::vector<GridPoint> cells;
        std::vector<MapViewEventType::BlockViewMove> reports;
    };
    std::shared_ptr<StepLog> recordSteps(BlockView& view) {
        auto log = std::make_shared<StepLog>();
        view.addEventListener(MapViewEventType::BLOCKVIEW_MOVE, [log](platform::Event& event) {
            if (const auto* step = event.dataAs<MapViewEventType::BlockViewMove>()) {
                log->reports.push_back(*step);
                log->cells.push_back({step->toGridX, step->toGridY});
            }
        });
        return log;
    }
};

}  // namespace orvo::test
