#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <random>

#include "helper/RandomGenerator.h"

namespace orvo::test {

// The game's random draws for the length of a test: the values scripted so far, in order, and once
// they are used up the draws of a generator with a fixed seed, so that a whole run repeats. While
// held, every draw gives the one value (0.99 refuses every chance below 99 %): for an action whose
// draws are not worth counting one by one. The game's own source comes back when the test ends.
class ScriptedDraws {
public:
    ScriptedDraws() {
        RandomGenerator::setSource([this] {
            if (held_) return *held_;
            if (scripted_.empty()) return std::uniform_real_distribution<double>(0.0, 1.0)(seeded_);
            const double next = scripted_.front();
            scripted_.pop_front();
            return next;
        });
    }
    explicit ScriptedDraws(std::initializer_list<double> first) : ScriptedDraws() { script(first); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;
    ~ScriptedDraws() { RandomGenerator::setSource({}); }

    // The next draws of the game, after those scripted before.
    void script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
    std::size_t scriptedLeft() const { return scripted_.size(); }
    void hold(double value) { held_ = value; }
    void release() { held_.reset(); }

private:
    std::optional<double> held_;
    std::deque<double> scripted_;
    std::mt19937 seeded_{20250301};
};

}  // namespace orvo::test
