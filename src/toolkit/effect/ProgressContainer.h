#pragma once

#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace orvo {

// The busy overlay: a half-dark quad that fades in, swallows every touch that lands on it (also
// while fading) and, once hidden, fades out and discards itself.
class ProgressContainer : public platform::Sprite {
public:
    static constexpr double kFadeSeconds = 0.2;
    static constexpr double kShownAlpha = 0.5;

    // Starts fading in at once on the frame's scheduler.
    ProgressContainer(double pw, double ph);

    // Fades out, then removes itself from its parent and disposes itself. Only the first call counts.
    void hide();
    bool isHiding() const { return hiding_; }

    const std::shared_ptr<platform::Quad>& quad() const { return quad_; }

private:
    std::shared_ptr<platform::Quad> quad_;
    bool hiding_ = false;
};

}  // namespace orvo
