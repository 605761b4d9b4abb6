/*
 * Maps transition names to plain curve functions through a fixed table. A scheduler tween looks
 * its curve up once and then calls it directly with progress from 0 to 1.
 */
#include "platform/core/Transitions.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace platform {
namespace {

// With this value easeInBack dips to about -0.1 near p = 0.42 before it rises.
constexpr double kBackOvershoot = 1.70158;

double linear(double p) { return p; }
double easeIn(double p) { return p * p * p; }
double easeOut(double p) {
    const double q = p - 1.0;
    return q * q * q + 1.0;
}
// Two half-size curves meet at 0.5; p = 0.75 gives easeOut(0.5) / 2 + 0.5 = 0.9375.
double easeInOut(double p) { return p < 0.5 ? easeIn(p * 2.0) / 2.0 : easeOut(p * 2.0 - 1.0) / 2.0 + 0.5; }
double easeInBack(double p) { return p * p * ((kBackOvershoot + 1.0) * p - kBackOvershoot); }
double easeOutBack(double p) {
    const double q = p - 1.0;
    return q * q * ((kBackOvershoot + 1.0) * q + kBackOvershoot) + 1.0;
}
double easeInOutBack(double p) {
    return p < 0.5 ? easeInBack(p * 2.0) / 2.0 : easeOutBack(p * 2.0 - 1.0) / 2.0 + 0.5;
}
// Four parabolas of the same steepness. Each offset makes neighbours meet at 1: at p = 2 / d the
// second gives 0.25 + 0.75.
double easeOutBounce(double p) {
    constexpr double s = 7.5625;
    constexpr double d = 2.75;
    if (p < 1.0 / d) return s * p * p;
    if (p < 2.0 / d) {
        p -= 1.5 / d;
        return s * p * p + 0.75;
    }
    if (p < 2.5 / d) {
        p -= 2.25 / d;
        return s * p * p + 0.9375;
    }
    p -= 2.625 / d;
    return s * p * p + 0.984375;
}
double easeOutElastic(double p) {
    // The formula would end near 1.0005 at p = 1, so the end points are returned as they are.
    if (p <= 0.0 || p >= 1.0) return p;
    constexpr double period = 0.3;
    return std::pow(2.0, -10.0 * p) * std::sin((p - period / 4.0) * (2.0 * std::numbers::pi) / period) + 1.0;
}

constexpr std::array<std::pair<std::string_view, Transitions::Function>, 9> kCurves{{
    {Transitions::LINEAR, linear},
    {Transitions::EASE_IN, easeIn},
    {Transitions::EASE_OUT, easeOut},
    {Transitions::EASE_IN_OUT, easeInOut},
    {Transitions::EASE_IN_BACK, easeInBack},
    {Transitions::EASE_OUT_BACK, easeOutBack},
    {Transitions::EASE_IN_OUT_BACK, easeInOutBack},
    {Transitions::EASE_OUT_BOUNCE, easeOutBounce},
    {Transitions::EASE_OUT_ELASTIC, easeOutElastic},
}};

}  // namespace

Transitions::Function Transitions::find(std::string_view name) {
    for (const auto& [curveName, curve] : kCurves) {
        // The match is exact, including case.
        if (curveName == name) return curve;
    }
    return nullptr;
}

Transitions::Function Transitions::findOrLinear(std::string_view name) {
    if (Function curve = find(name)) return curve;
    logWarning("unknown transition \"" + std::string(name) + "\"; using linear");
    return linear;
}

}  // namespace platform
