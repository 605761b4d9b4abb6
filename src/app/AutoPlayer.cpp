/*
 * Plays the start-up from two sides: each window that starts schedules its own pictures and taps
 * on the game frame's juggler, while onFrame() lets the tutorial finger act between dialogues
 * until the game routine runs. Both send their touches through the display's touch processor. The
 * steps for the agreement and the dialogues hold their window weakly and look again each time, so
 * a chain ends once its window closes.
 */
#include "app/AutoPlayer.h"

#include "app/GameManager.h"
#include "app/MyGameRoutine.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "demo/WindowsDemo.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/TouchProcessor.h"
#include "ui/celebration/WordWindow.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/window/AgreementWindow.h"
#include "ui/window/LoadingWindow.h"
#include "ui/window/LogoWindow.h"
#include "ui/window/TitleWindow.h"

namespace orvo {

AutoPlayer::AutoPlayer(platform::DisplayWindow& display, std::filesystem::path screenshotBase, std::function<void()> quit)
    : display_(display), screenshotBase_(std::move(screenshotBase)), quit_(std::move(quit)),
      finger_(display.touchProcessor()) {}

AutoPlayer::~AutoPlayer() {
    // Still zero when start() never ran, so there is nothing to remove.
    if (windowListener_) SuperManager::windowManager().removeEventListener(WindowManager::WINDOW_START, windowListener_);
}

void AutoPlayer::start() {
    windowListener_ = SuperManager::windowManager().addEventListener(
        WindowManager::WINDOW_START, lifetime_.guard([this](platform::Event& event) {
            if (const auto* window = event.dataAs<WindowManager::WindowPtr>()) onWindowStart(*window);
        }));
}

void AutoPlayer::onWindowStart(const std::shared_ptr<Window>& window) {
    // Weak, so that a waiting call does not keep a closed window alive.
    std::weak_ptr<Window> shown = window;
    if (std::dynamic_pointer_cast<LogoWindow>(window)) {
        // Its tap counts once the logo's animation plays, after the fade out of black.
        later(LOGO_SECONDS, [this] {
            picture("logo");
            tapAt(1, 1);
        });
    } else if (std::dynamic_pointer_cast<TitleWindow>(window)) {
        picture("title");
    } else if (std::dynamic_pointer_cast<LoadingWindow>(window)) {
        later(TAP_SECONDS, [this] { picture("loading"); });
    } else if (std::dynamic_pointer_cast<AgreementWindow>(window)) {
        later(TAP_SECONDS, [this, shown] { agree(shown, 0); });
    } else if (std::dynamic_pointer_cast<WordWindow>(window)) {
        later(TAP_SECONDS, [this, shown] { readLines(shown); });
    } else if (auto alert = std::dynamic_pointer_cast<AlertWindow>(window)) {
        platform::logInfo("autoplay closes the alert: " + alert->text());
        later(2 * TAP_SECONDS, [this] { tapAt(1, 1); });
    }
}

// Terms, then the policy, then start; a picture first and one with both agreed to.
void AutoPlayer::agree(const std::weak_ptr<Window>& agreement, int step) {
    auto window = std::dynamic_pointer_cast<AgreementWindow>(agreement.lock());
    if (!window || window->isClosing()) return;
    if (step == 0) picture("agreement");
    platform::Button* buttons[] = {window->termsButton(), window->policyButton(), window->startButton()};
    if (step == 2) picture("agreed");
    tap(*buttons[step]);
    // Steps 0, 1 and 2 index the buttons above, so at 0.25 seconds a step the taps fall about
    // 0.25, 0.5 and 0.75 seconds after the window starts, and nothing follows the last.
    if (step < 2) later(TAP_SECONDS, [this, agreement, step] { agree(agreement, step + 1); });
}

void AutoPlayer::readLines(const std::weak_ptr<Window>& words) {
    auto window = std::dynamic_pointer_cast<WordWindow>(words.lock());
    // This check is what ends the loop: readLines() schedules itself again after each tap, until
    // the window is gone, closing or without a touch area.
    if (!window || window->isClosing() || !window->touchArea()) return;
    picture("dialogue");
    tap(*window->touchArea());
    later(TAP_SECONDS, [this, words] { readLines(words); });
}

void AutoPlayer::onFrame() {
    if (inFreePlay_) return;
    GameManager& game = SuperManager::gameManager();
    // Free play counts as begun once the game routine exists and the ticker holds it. Until then
    // the finger acts each frame, except while a dialogue is open, whose taps belong to
    // readLines().
    if (!game.gameRoutine() || !SuperManager::ticker().contains(game.gameRoutine().get())) {
        if (!SuperManager::windowManager().hasWindowOfClass<WordWindow>()) finger_.act();
        return;
    }
    // Set before scheduling, so later frames return at the top and the farm's picture and quit_
    // come only once.
    inFreePlay_ = true;
    later(FARM_PICTURE_SECONDS, [this] {
        picture("farm");
        // Without a screenshot base the run goes on after the farm is reached.
        if (!screenshotBase_.empty() && quit_) quit_();
    });
}

void AutoPlayer::later(double seconds, std::function<void()> call) {
    SuperManager::gameFrame().juggler().delayCall(lifetime_.guard(std::move(call)), seconds);
}

void AutoPlayer::tap(const platform::DisplayObject& object) {
    const platform::Rectangle bounds = object.getBounds(nullptr);
    // The middle of the bounds: x 100 with width 40 gives 120.
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

void AutoPlayer::tapAt(double x, double y) {
    display_.touchProcessor().injectTouch(0, platform::TouchPhase::Began, x, y);
    // The same touch id ends where it began, which makes the pair one tap without movement.
    display_.touchProcessor().injectTouch(0, platform::TouchPhase::Ended, x, y);
}

void AutoPlayer::picture(const std::string& screen) {
    // The name is noted before the file is written, so a repeated call, as from readLines(), does
    // nothing, and a failed picture is not tried again.
    if (screenshotBase_.empty() || !pictured_.insert(screen).second) return;
    const std::string file = WindowsDemo::screenshotFile(screenshotBase_, screen).string();
    if (display_.saveScreenshot(file)) {
        platform::logInfo("screenshot " + file);
    } else {
        platform::logError("screenshot " + file + " could not be written");
    }
}

}  // namespace orvo
