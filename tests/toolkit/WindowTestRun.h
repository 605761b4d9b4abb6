#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "manager/AssetHelperManager.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/core/ManualClock.h"
#include "platform/skeleton/WorldClock.h"
#include "tests/support/InstalledRuntime.h"

namespace orvo::test {

// The shared services a window test runs on: the runtime on the manual clock, the ticker started at
// 0 and the clock moved on to the start second, warnings and errors recorded. stop() hands the frame
// back and empties every shared loader and registry again.
class WindowTestRun {
public:
    void start(const std::shared_ptr<platform::ManualClock>& clock, std::int64_t startSecond) {
        processRuntime_.install(std::make_shared<platform::AppRuntime>(clock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(0);
        SuperManager::ticker().start(0);
        clock->advance(startSecond * 1000);
        previousSink_ = platform::setLogSink([this](platform::LogLevel level, std::string_view message) {
            if (level >= platform::LogLevel::Warning) logged.emplace_back(message);
        });
    }
    // The frame becomes the game's frame, with the window stack on it.
    static void install(ToolkitTestFrame& frame) {
        SuperManager::installGameFrame(&frame);
        SuperManager::windowManager().start(frame);
    }
    void stop(ToolkitTestFrame& frame) {
        SuperManager::windowManager().stop();
        frame.scheduler.purge();
        platform::WorldClock::shared()->clear();
        UIManager::resetForTests();
        AssetHelperManager::resetForTests();
        SuperManager::resetForTests();
        DataManager::current().clear();
        platform::setLogSink(previousSink_);
        processRuntime_.restore();
    }

    std::vector<std::string> logged;

private:
    platform::LogSink previousSink_;
    InstalledRuntime processRuntime_;
};

}  // namespace orvo::test
