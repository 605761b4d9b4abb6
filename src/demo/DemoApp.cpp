/*
 * Picks one demo by the name in the settings, builds it when the run starts and, if a screenshot
 * file was given, ends the run once that demo reports it is finished. The windows, map, panels and
 * display demos are scenes built straight on the stage, and the game's own start step is not run
 * for them. The HUD, guild, production and trade demos prepare their data first, then let the base
 * class start the game, then begin their tour. The exit code is 1 when preparing fails or a
 * finished demo reports failure, otherwise 0.
 */
#include "demo/DemoApp.h"

#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "demo/DisplayDemo.h"
#include "demo/GuildDemo.h"
#include "demo/HudDemo.h"
#include "demo/MapDemo.h"
#include "demo/PanelsDemo.h"
#include "demo/ProductionDemo.h"
#include "demo/TradeDemo.h"
#include "demo/WindowsDemo.h"
#include "net/NetManager.h"
#include "platform/display/Stage.h"
#include "toolkit/asset/AssetFolder.h"

namespace orvo {

DemoApp::DemoApp(const AppSettings& settings, std::shared_ptr<platform::AppRuntime> runtime,
                 std::filesystem::path level30Farm, std::filesystem::path panelsFarm,
                 std::filesystem::path productionFarm, std::filesystem::path tradeMarket)
    : Orvo(settings, std::move(runtime),
           Viewport{DisplayDemo::STAGE_WIDTH, DisplayDemo::STAGE_HEIGHT, DisplayDemo::STAGE_COLOR}),
      level30Farm_(std::move(level30Farm)),
      panelsFarm_(std::move(panelsFarm)),
      productionFarm_(std::move(productionFarm)),
      tradeMarket_(std::move(tradeMarket)) {}

// Defined here because the header only forward-declares the demo classes, and unique_ptr needs the
// complete types to delete them. The demos hold references to the display and the loop, so they go
// while the base class still stands.
DemoApp::~DemoApp() {
    gameTour_.reset();
    windowsDemo_.reset();
    panelsDemo_.reset();
    mapDemo_.reset();
    displayDemo_.reset();
}

// Goes by the demo's name alone, whether or not a screenshot file was given. Each demo named here
// also reaches endWhenFinished in startStep; keep the two in step when adding one.
bool DemoApp::picturesItself() const {
    const std::string& demo = settings().demo;
    return demo == AppSettings::WINDOWS_DEMO || demo == AppSettings::MAP_DEMO || demo == AppSettings::PANELS_DEMO ||
           demo == AppSettings::HUD_DEMO || demo == AppSettings::PRODUCTION_DEMO || demo == AppSettings::GUILD_DEMO ||
           demo == AppSettings::TRADE_DEMO;
}

void DemoApp::startStep() {
    if (!display().isOpen()) return;
    const AppSettings& run = settings();
    const std::filesystem::path assets = AssetFolder::path();
    platform::HttpClient& http = SuperManager::netManager().http();
    if (run.demo == AppSettings::WINDOWS_DEMO) {
        windowsDemo_ = std::make_unique<WindowsDemo>(
            display(), pictures(), *juggler(), http,
            WindowsDemo::Options{assets, run.gameServer, run.screenshotFile, run.developer});
        windowsDemo_->buildScene();
        endWhenFinished(*windowsDemo_);
    } else if (run.demo == AppSettings::MAP_DEMO) {
        mapDemo_ = std::make_unique<MapDemo>(
            display(), pictures(), *juggler(), http,
            MapDemo::Options{assets, run.gameServer, level30Farm_, run.screenshotFile, run.developer});
        mapDemo_->buildScene();
        endWhenFinished(*mapDemo_);
    } else if (run.demo == AppSettings::PANELS_DEMO) {
        // The farm slot of the options stays empty, as this demo takes its farm as a separate
        // argument.
        panelsDemo_ = std::make_unique<PanelsDemo>(
            display(), pictures(), *juggler(), http,
            MapDemo::Options{assets, run.gameServer, {}, run.screenshotFile, run.developer}, panelsFarm_);
        panelsDemo_->buildScene();
        endWhenFinished(*panelsDemo_);
    } else if (run.demo == AppSettings::TRADE_DEMO) {
        auto trade = std::make_unique<TradeDemo>(display(), pictures(), loop(),
                                                 GameTour::Options{level30Farm_, run.screenshotFile}, tradeMarket_);
        // The market is stored only after prepare succeeds; if either fails, the game is never
        // started.
        if (!trade->prepare() || !trade->storeMarket()) return quitWith(1);
        gameTour_ = std::move(trade);
        Orvo::startStep();
        gameTour_->start();
        endWhenFinished(*gameTour_);
    } else if (run.demo == AppSettings::HUD_DEMO || run.demo == AppSettings::PRODUCTION_DEMO ||
               run.demo == AppSettings::GUILD_DEMO) {
        if (run.demo == AppSettings::HUD_DEMO) {
            gameTour_ = std::make_unique<HudDemo>(display(), pictures(), loop(),
                                                  GameTour::Options{level30Farm_, run.screenshotFile});
        } else if (run.demo == AppSettings::GUILD_DEMO) {
            gameTour_ = std::make_unique<GuildDemo>(display(), pictures(), loop(),
                                                    GameTour::Options{level30Farm_, run.screenshotFile});
        } else {
            // Only the production demo gets here, since the outer condition admits just three
            // names.
            gameTour_ = std::make_unique<ProductionDemo>(display(), pictures(), loop(),
                                                         GameTour::Options{productionFarm_, run.screenshotFile});
        }
        if (!gameTour_->prepare()) return quitWith(1);
        Orvo::startStep();
        gameTour_->start();
        endWhenFinished(*gameTour_);
    } else {
        // Any other demo name lands here too, and this scene sets up no ending of its own.
        displayDemo_ = std::make_unique<DisplayDemo>(display().stage(), *juggler(), assets);
        displayDemo_->build();
    }
}

template <typename Tour>
void DemoApp::endWhenFinished(const Tour& tour) {
    if (settings().screenshotFile.empty()) return;
    // The hook keeps a reference to the tour, so the member owning it must not be reset or
    // replaced while the loop still draws.
    loop().addHook(platform::FramePhase::Draw, [this, &tour](double) {
        if (tour.finished()) quitWith(tour.failed() ? 1 : 0);
    });
}

}  // namespace orvo
