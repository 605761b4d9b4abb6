#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"

namespace orvo {

// The root of the game's display tree, under which the game manager puts its three layers; game-wide
// events are dispatched on it. It starts the game manager and shows the errors that nothing caught.
class Main : public platform::Sprite {
public:
    // The display framework's one scheduler of tweens and delayed calls, shared by the whole game.
    explicit Main(std::shared_ptr<platform::Scheduler> juggler) : juggler_(std::move(juggler)) {}

    // Saves on "MainExit", then runs the game manager's start sequence.
    void start();
    // Tells the player what went wrong with a short reference to quote, keeps the whole report in the
    // log under that reference, sends the saved game to the database and lets the game go on.
    void showUncaughtError(std::exception_ptr error);

    const std::shared_ptr<platform::Scheduler>& juggler() const { return juggler_; }

    // "E-" and six hexadecimal digits, different for each report of the run.
    static std::string errorReference();

private:
    std::shared_ptr<platform::Scheduler> juggler_;
};

}  // namespace orvo
