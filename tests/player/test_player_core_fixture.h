#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ManualClock.h"

namespace orvo::test {

// The game clock at the origin (game second 0), moved only by advanceSeconds.
class GameClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::AppRuntime::setCurrent(std::make_shared<platform::AppRuntime>(clock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(0);
        SuperManager::ticker().start(0);
    }
    void TearDown() override {
        SuperManager::resetForTests();
        platform::AppRuntime::setCurrent(nullptr);
    }
    void advanceSeconds(std::int64_t seconds) { clock->advance(seconds * 1000); }
    std::int64_t now() const { return SuperManager::ticker().currentTime(); }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
};

// Records the types (and, through the given reader, a summary of the data) of the events a
// dispatcher sends.
struct EventRecorder {
    std::vector<std::string> seen;

    template <class Read>
    void listen(platform::EventDispatcher& source, const std::string& type, Read read) {
        source.addEventListener(type, [this, type, read](platform::Event& event) {
            seen.push_back(type + ":" + read(event));
        });
    }
};

}  // namespace orvo::test
