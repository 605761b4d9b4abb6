#include "demo/DemoApp.h"

#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "demo/DisplayDemo.h"
#include "demo/MapDemo.h"
#include "demo/WindowsDemo.h"
#include "net/NetManager.h"
#include "platform/display/Stage.h"
#include "toolkit/asset/AssetFolder.h"

namespace orvo {

DemoApp::DemoApp(const AppSettings& settings, std::shared_ptr<platform::AppRuntime> runtime,
                 std::filesystem::path level30Farm)
    : Orvo(settings, std::move(runtime),
           Viewport{DisplayDemo::STAGE_WIDTH, DisplayDemo::STAGE_HEIGHT, DisplayDemo::STAGE_COLOR}),
      level30Farm_(std::move(level30Farm)) {}

DemoApp::~DemoApp() {
    windowsDemo_.reset();
    mapDemo_.reset();
    displayDemo_.reset();
}

bool DemoApp::picturesItself() const { return settings().demo == AppSettings::WINDOWS_DEMO || settings().demo == AppSettings::MAP_DEMO; }

void DemoApp::startStep() {
    if (!display().isOpen()) return;
    const AppSettings& run = settings();
    const std::filesystem::path assets = AssetFolder::path();
    platform::HttpClient& http = SuperManager::netManager().http();
    if (run.demo == AppSettings::WINDOWS_DEMO) {
        windowsDemo_ = std::make_unique<WindowsDemo>(
            display(), *juggler(), http, WindowsDemo::Options{assets, run.gameServer, run.screenshotFile, run.developer});
        windowsDemo_->build();
        endWhenFinished(*windowsDemo_);
    } else if (run.demo == AppSettings::MAP_DEMO) {
        mapDemo_ = std::make_unique<MapDemo>(
            display(), *juggler(), http,
            MapDemo::Options{assets, run.gameServer, level30Farm_, run.screenshotFile, run.developer});
        mapDemo_->build();
        endWhenFinished(*mapDemo_);
    } else {
        displayDemo_ = std::make_unique<DisplayDemo>(display().stage(), *juggler(), assets);
        displayDemo_->build();
    }
}

template <typename Tour>
void DemoApp::endWhenFinished(const Tour& tour) {
    if (settings().screenshotFile.empty()) return;
    loop().addHook(platform::FramePhase::Draw, [this, &tour](double) {
        if (tour.finished()) quitWith(tour.failed() ? 1 : 0);
    });
}

}  // namespace orvo
