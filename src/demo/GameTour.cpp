/*
 * Drives the running game from a main loop hook. prepare writes the demo farm into the local store
 * and must come before the game starts; start adds the hook, and onFrame then decides what each
 * frame does. Until free play it looks for the logo to tap; afterwards it counts waiting_ down,
 * checks and pictures the settled screen, and opens the next. A failed check or picture marks the
 * run as failed, but the tour still goes on to its last screen.
 */
#include "demo/GameTour.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/GameManager.h"
#include "app/MyGameRoutine.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "demo/WindowsDemo.h"
#include "manager/WindowManager.h"
#include "net/LocalStoreManager.h"
#include "platform/core/Log.h"
#include "platform/display/TouchProcessor.h"
#include "platform/skeleton/Armature.h"
#include "tester/ScreenPictures.h"
#include "toolkit/ui/ContainerHelper.h"
#include "ui/window/LogoWindow.h"

namespace orvo {

GameTour::GameTour(platform::DisplayWindow& display, ScreenPictures& pictures, platform::MainLoop& loop,
                   Options options, std::string tourName, bool withFarmPicture)
    : display_(display),
      pictures_(pictures),
      loop_(loop),
      options_(std::move(options)),
      tourName_(std::move(tourName)),
      withFarmPicture_(withFarmPicture) {}

bool GameTour::prepare() {
    LocalStoreManager& store = SuperManager::localStoreManager();
    // A store without a string id passes, and so does one holding the demo's own id from an
    // earlier run. Only another id stops the demo, before anything is written.
    const nlohmann::json current = store.data(LocalStoreManager::ID_KEY);
    if (current.is_string() && current.get<std::string>() != PLAYER_ID) {
        platform::logError(tourName_ +
                           ": the data folder holds a player's game; give the demo a folder of its own (--data-dir)");
        return false;
    }
    std::ifstream in(options_.farmSavedGame);
    // With exceptions turned off, a missing or broken file gives a discarded value, which the
    // object test refuses together with JSON of another kind.
    nlohmann::json farm = nlohmann::json::parse(in, nullptr, false);
    if (!farm.is_object()) {
        platform::logError(tourName_ + ": the demo farm " + options_.farmSavedGame.filename().string() +
                           " cannot be read");
        return false;
    }
    store.data(LocalStoreManager::ID_KEY, PLAYER_ID);
    store.data(PLAYER_ID, farm);
    store.save();
    return true;
}

void GameTour::start() {
    // The hook holds a plain pointer to this tour, so the tour must live as long as the loop may
    // call it.
    loop_.addHook(platform::FramePhase::Animation, [this](double elapsed) { onFrame(elapsed); });
}

// A game routine alone is not enough: it must also be in the ticker.
bool GameTour::inFreePlay() const {
    GameManager& game = SuperManager::gameManager();
    return SuperManager::hasGameFrame() && game.gameRoutine() && SuperManager::ticker().contains(game.gameRoutine().get());
}

void GameTour::onFrame(double elapsedSeconds) {
    if (finished_) return;
    if (!freePlay_) {
        tapAwayTheLogo();
        if (!inFreePlay()) return;
        freePlay_ = true;
        screens_ = screens();
        // This time belongs to the farm's own picture. Without one, openNext replaces it at once
        // with the first screen's time.
        waiting_ = SETTLE_SECONDS;
        if (!withFarmPicture_) openNext();
        return;
    }
    // next_ counts the screens opened so far, so the one on show is next_ - 1. With two screens
    // and the farm picture, the countdown ends three times: at next_ 0 the farm is pictured, at 1
    // the first screen, at 2 the second, and there the tour ends.
    waiting_ -= elapsedSeconds;
    if (waiting_ > 0) return;
    const std::string name = next_ > 0 ? screens_[next_ - 1].name : "";
    if (!checkScreen(name)) failed_ = true;
    capture(name);
    if (next_ == screens_.size()) {
        SuperManager::windowManager().removeAllWindows();
        finished_ = true;
        return;
    }
    openNext();
}

// onFrame has already dealt with the end of a tour, so this test serves an empty table when no
// farm picture is wanted.
void GameTour::openNext() {
    if (next_ == screens_.size()) {
        finished_ = true;
        return;
    }
    const Screen& screen = screens_[next_++];
    screen.open();
    waiting_ = screen.settleSeconds;
}

// A player's run starts with the logo, which a tap sends away once it plays.
void GameTour::tapAwayTheLogo() {
    if (logoTapped_ || !SuperManager::hasGameFrame()) return;
    GameManager& game = SuperManager::gameManager();
    LogoWindow* logo = ContainerHelper(game.juggler()).getChildByClass<LogoWindow>(game.windowContainer());
    // Until the logo's animation plays, this returns without setting logoTapped_, so the next
    // frame tries again.
    if (!logo || !logo->armature() || !logo->armature()->animation().isPlaying()) return;
    logoTapped_ = true;
    tapCentreOf(game.main());
}

void GameTour::tapCentreOf(const platform::DisplayObject& object) {
    // Began and Ended share touch id 0 and one point, which makes them a single tap. Bounds at
    // 100, 40 sized 60 by 20 are tapped at 130, 50.
    const platform::Rectangle bounds = object.getBounds(nullptr);
    const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    display_.touchProcessor().injectTouch(0, platform::TouchPhase::Began, x, y);
    display_.touchProcessor().injectTouch(0, platform::TouchPhase::Ended, x, y);
}

GameTour::Screen GameTour::overTheFarm(std::string name, std::function<void()> open, double settleSeconds) {
    return {std::move(name),
            [open = std::move(open)] {
                SuperManager::windowManager().removeAllWindows();
                open();
            },
            settleSeconds};
}

void GameTour::logWarning(const std::string& text) const { platform::logWarning(tourName_ + ": " + text); }

void GameTour::capture(const std::string& name) {
    const std::filesystem::path file =
        name.empty() ? options_.screenshotBase : WindowsDemo::screenshotFile(options_.screenshotBase, name);
    if (!pictures_.take(file)) failed_ = true;
}

}  // namespace orvo
