#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "platform/core/EventDispatcher.h"

namespace orvo::test {

// The test frame installed for the whole test, frames of 1/60 s, and a log of what a dispatcher
// announced, in order.
class GaugeTest : public ::testing::Test {
protected:
    GaugeTest() { SuperManager::installGameFrame(&frame); }
    ~GaugeTest() override { SuperManager::installGameFrame(nullptr); }

    // Moves time on in game frames, as the loop does.
    void run(double seconds) {
        constexpr double kFrame = 1.0 / 60;
        for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) frame.advance(std::min(kFrame, seconds - passed));
    }

    // Writes down every announcement of the given types.
    void record(platform::EventDispatcher& dispatcher, const std::vector<std::string>& types) {
        for (const std::string& type : types)
            dispatcher.addEventListener(type, [this, type](platform::Event&) { events.push_back(type); });
    }

    long count(const std::string& type) const { return std::count(events.begin(), events.end(), type); }

    ToolkitTestFrame frame;
    std::vector<std::string> events;
};

}  // namespace orvo::test
