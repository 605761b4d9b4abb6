#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "demo/MapDemo.h"

namespace orvo {

class BlockView;
class DemoGnbContainer;

// The map's panels and pop-overs one after another over a demo farm (a level-12 farm with a field
// of each state, a tree, chickens, a pet house, a ginseng field, a closed garage and an obstacle),
// with a bare HUD for the detail bars. Each shot of the table opens its panel the way the game
// does (mostly a tap on the object), the camera comes over the object, and after a moment the
// picture "<base>-<shot>.png" is taken; then the panels close and the next shot follows.
class PanelsDemo : public MapDemo {
public:
    // The farm's clock stands here, so the saved game's timers are where its records put them.
    static constexpr std::int32_t FARM_TIME = 100000;
    // Game time a panel is shown before its picture: its opening tweens have ended.
    static constexpr double PANEL_SECONDS = 0.5;

    // Opens the shot's panel and gives the object the camera should look at (none: stay).
    using Opener = std::function<std::shared_ptr<BlockView>(PanelsDemo&)>;
    struct Shot {
        const char* name;
        Opener open;
    };
    // Every shot, in order. A new panel is one more line here.
    static const std::vector<Shot>& shots();

    PanelsDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::Scheduler& juggler,
               platform::HttpClient& http, Options options, std::filesystem::path farm);
    ~PanelsDemo() override;

    IGnbContainer* gnbContainer() override;

    // What the shots use: the view of a record or preset key, the map's own tap on it.
    std::shared_ptr<BlockView> viewOf(const std::string& hasBlockKey);
    std::shared_ptr<BlockView> tap(const std::string& hasBlockKey);
    using MapDemo::map;
    using MapDemo::signedIn;
    using MapDemo::showFarm;

protected:
    void tour() override;

private:
    void takeShot(std::size_t index);
    void clearShot();
    void addGrowingRecords();

    std::filesystem::path farm_;
    std::shared_ptr<DemoGnbContainer> hud_;
};

}  // namespace orvo
