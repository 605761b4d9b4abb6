#pragma once

#include <filesystem>
#include <memory>

#include "app/Orvo.h"

namespace orvo {

class DisplayDemo;
class MapDemo;
class WindowsDemo;

// The demo scenes of --demo on the game's own stage and loop, in place of the game: the display demo,
// the windows demo or the map demo. The windows and map demos, asked for screenshots, take one of each
// thing they show and end the run by themselves.
class DemoApp : public Orvo {
public:
    // The map demo's level-30 farm is read from that saved game.
    DemoApp(const AppSettings& settings, std::shared_ptr<platform::AppRuntime> runtime,
            std::filesystem::path level30Farm);
    ~DemoApp() override;

protected:
    void startStep() override;
    bool picturesItself() const override;

private:
    // Once the tour has its pictures: the run ends, failed when a picture could not be written.
    template <typename Tour>
    void endWhenFinished(const Tour& tour);

    std::filesystem::path level30Farm_;
    std::unique_ptr<DisplayDemo> displayDemo_;
    std::unique_ptr<WindowsDemo> windowsDemo_;
    std::unique_ptr<MapDemo> mapDemo_;
};

}  // namespace orvo
