#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace orvo {

// The developer run's statistics in the bottom right corner: frames per second and the time of a
// frame, renewed twice a second from the frames' real times.
class StatsOverlay : public platform::Sprite {
public:
    static constexpr double WIDTH = 160;
    static constexpr double HEIGHT = 40;
    static constexpr double RENEW_SECONDS = 0.5;

    StatsOverlay();

    // One frame has passed after that many seconds.
    void countFrame(double seconds);
    const std::shared_ptr<platform::TextField>& text() const { return text_; }

private:
    std::shared_ptr<platform::TextField> text_;
    int frames_ = 0;
    double seconds_ = 0;
};

}  // namespace orvo
