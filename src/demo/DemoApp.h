#pragma once

#include <filesystem>
#include <memory>

#include "app/Orvo.h"

namespace orvo {

class DisplayDemo;
class GameTour;
class MapDemo;
class PanelsDemo;
class WindowsDemo;

// The demo scenes of --demo on the game's own stage and loop, in place of the game: the display demo,
// the windows demo, the map demo or the panels demo; or the game itself on the demo farm, toured by the
// HUD demo, the production demo, the guild demo or the trade demo. The windows, map, panels, HUD,
// production, guild and trade demos, asked for screenshots, take one of each thing they show and end
// the run by themselves.
class DemoApp : public Orvo {
public:
    // The map, HUD, guild and trade demos' level-30 farm, the panels demo's farm and the production
    // demo's farm are read from those saved games; the trade demo's neighbour from the market's
    // database nodes.
    DemoApp(const AppSettings& settings, std::shared_ptr<platform::AppRuntime> runtime,
            std::filesystem::path level30Farm, std::filesystem::path panelsFarm, std::filesystem::path productionFarm,
            std::filesystem::path tradeMarket);
    ~DemoApp() override;

protected:
    void startStep() override;
    bool picturesItself() const override;

private:
    // Once the tour has its pictures: the run ends, failed when a picture could not be written.
    template <typename Tour>
    void endWhenFinished(const Tour& tour);

    std::filesystem::path level30Farm_;
    std::filesystem::path panelsFarm_;
    std::filesystem::path productionFarm_;
    std::filesystem::path tradeMarket_;
    std::unique_ptr<DisplayDemo> displayDemo_;
    std::unique_ptr<WindowsDemo> windowsDemo_;
    std::unique_ptr<MapDemo> mapDemo_;
    std::unique_ptr<PanelsDemo> panelsDemo_;
    // The HUD, production, guild or trade demo, which run the game itself.
    std::unique_ptr<GameTour> gameTour_;
};

}  // namespace orvo
