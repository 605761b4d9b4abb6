#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "platform/core/ManualClock.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "toolkit/IGameFrame.h"

namespace orvo::test {

// A 1280 x 720 screen with the game's root and window layer, a scheduler driven by a manual clock,
// and a touch processor to press on it.
class ToolkitTestFrame : public IGameFrame {
public:
    ToolkitTestFrame()
        : stage(std::make_shared<platform::Stage>(1280, 720)),
          root(std::make_shared<platform::Sprite>()),
          layer(std::make_shared<platform::Sprite>()),
          touches(stage) {
        stage->addChild(root);
        root->addChild(layer);
    }

    platform::DisplayObjectContainer& main() override { return *root; }
    platform::DisplayObjectContainer& windowContainer() override { return *layer; }
    unsigned gameWidth() const override { return 1280; }
    unsigned gameHeight() const override { return 720; }
    platform::Scheduler& juggler() override { return scheduler; }
    bool isDeveloperRun() const override { return developer; }
    double ratio() const override { return screenRatio; }
    IGnbContainer* gnbContainer() override { return gnb; }
    IMapCamera* mapViewContainer() override { return camera; }
    platform::DisplayObjectContainer* mapView() override { return map.get(); }
    Me* me() override { return player; }
    void openBuildBlockView(const std::shared_ptr<BuildLog>& buildLog,
                            const std::shared_ptr<BlockView>& blockView) override {
        openedBuilds.emplace_back(buildLog, blockView);
    }

    // Moves time on by whole milliseconds and lets the scheduler catch up.
    void advance(double seconds) {
        clock.advance(static_cast<std::int64_t>(seconds * 1000 + 0.5));
        scheduler.advanceTime(seconds);
    }

    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<platform::Sprite> root;
    std::shared_ptr<platform::Sprite> layer;
    platform::TouchProcessor touches;
    platform::ManualClock clock;
    platform::Scheduler scheduler;
    bool developer = false;
    double screenRatio = 1.0;
    // Tests that need the HUD, the camera, the map or a player set these.
    IGnbContainer* gnb = nullptr;
    IMapCamera* camera = nullptr;
    std::shared_ptr<platform::Sprite> map;
    Me* player = nullptr;
    // The constructions the frame was asked to finish, with their site views.
    std::vector<std::pair<std::shared_ptr<BuildLog>, std::shared_ptr<BlockView>>> openedBuilds;
};

}  // namespace orvo::test
