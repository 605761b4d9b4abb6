#pragma once

#include <functional>
#include <memory>

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

namespace orvo {

// A black quad over a whole screen, by which start-up screens come out of black and go back into it.
// The fades run on the game's scheduler, which must outlive the cover.
class FadeCover {
public:
    static constexpr double FADE_SECONDS = 0.5;

    FadeCover(platform::Scheduler& juggler, double width, double height);

    // Puts the cover on top of the screen, opaque: the screen starts hidden.
    void cover(platform::DisplayObjectContainer& screen);
    // Fades the cover to nothing, takes it off the screen, then done.
    void reveal(std::function<void()> done);
    // Puts the cover back on top, clear, and fades it to black; then done.
    void hide(platform::DisplayObjectContainer& screen, std::function<void()> done);
    // Stops a running fade (its done never runs) and disposes the quad.
    void dispose();

    const std::shared_ptr<platform::Quad>& quad() const { return quad_; }

private:
    void fadeTo(double alpha, std::function<void()> done);

    platform::Scheduler& juggler_;
    std::shared_ptr<platform::Quad> quad_;
};

}  // namespace orvo
