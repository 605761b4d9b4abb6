#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Scheduler.h"

namespace {

// A display object's worth of tweenable properties without the display.
class Point : public platform::Tweenable {
public:
    double x = 0.0, y = 0.0;

    std::optional<double> tweenProperty(std::string_view name) const override {
        if (name == "x") return x;
        if (name == "y") return y;
        return std::nullopt;
    }
    bool setTweenProperty(std::string_view name, double value) override {
        if (name == "x") {
            x = value;
        } else if (name == "y") {
            y = value;
        } else {
            return false;
        }
        return true;
    }
};

// One frame of the scheduler with N running tweens of two properties each (endless, so the count
// stays constant while the benchmark repeats frames).
void BM_SchedulerFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    platform::Scheduler scheduler;
    std::vector<std::shared_ptr<Point>> points;
    points.reserve(count);
    platform::TweenOptions options;
    options.transition = "easeOutBack";
    options.repeatCount = 0;
    options.reverse = true;
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back(std::make_shared<Point>());
        scheduler.tween(points.back(), 1.0 + static_cast<double>(i % 7) * 0.1, {{"x", 100.0}, {"y", 50.0}}, options);
    }
    scheduler.advanceTime(0.0);  // starts every tween outside the measured frames
    for (auto _ : state) {
        scheduler.advanceTime(1.0 / 60.0);
        benchmark::DoNotOptimize(points.front()->x);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_SchedulerFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
