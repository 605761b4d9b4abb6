#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/Sprite.h"

namespace platform {
class Scheduler;
}

namespace orvo {

// A developer check of the scheduler's tweens: s runs from 0 to 1 in one second, written to the log on
// every step and at the end. Only tests make one.
class GageTester : public platform::Sprite {
public:
    static constexpr double DURATION_SECONDS = 1;

    // Starts the tween of s on the scheduler at once.
    static std::shared_ptr<GageTester> create(platform::Scheduler& scheduler);

    double s = 0;

    std::optional<double> tweenProperty(std::string_view name) const override;
    bool setTweenProperty(std::string_view name, double value) override;

private:
    void trace(std::string_view when) const;
};

}  // namespace orvo
