/*
 * Checks the services AppRuntime offers a process: running time, activation events, error
 * reporting, language choice and the replaceable current instance. Time comes from a ManualClock
 * handed to the constructor, so it moves only when a test moves it. Two tests change state that
 * outlives them, the log sink and the current runtime, and each sets it back as its last steps.
 */
#include "platform/core/AppRuntime.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/ManualClock.h"

namespace {

using platform::AppRuntime;

TEST(AppRuntimeTest, RunningTimeCountsFromTheRuntimesStart) {
    // The clock starts at 5000, not 0, to tell running time from clock time: after advance(1900)
    // the clock stands at 6900 and getTimer gives 1900.
    auto clock = std::make_shared<platform::ManualClock>(5000);
    AppRuntime runtime(clock);
    EXPECT_EQ(runtime.getTimer(), 0);
    clock->advance(1900);
    EXPECT_EQ(runtime.getTimer(), 1900);
    EXPECT_FALSE(clock->set(100));  // running time never goes backwards
    EXPECT_EQ(runtime.getTimer(), 1900);
}

TEST(AppRuntimeTest, ActivationEventsAndASingleExiting) {
    AppRuntime runtime(std::make_shared<platform::ManualClock>());
    std::vector<std::string> heard;
    for (const char* type : {AppRuntime::ACTIVATE, AppRuntime::DEACTIVATE, AppRuntime::EXITING}) {
        runtime.addEventListener(type, [&heard](platform::Event& event) { heard.push_back(event.type()); });
    }
    runtime.deactivate();
    runtime.activate();
    runtime.notifyExiting();
    // The second call must add nothing to the list; the exiting event is sent once in a runtime's
    // life.
    runtime.notifyExiting();
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate", "exiting"}));
}

TEST(AppRuntimeTest, UncaughtErrorGoesToTheHookOrElseToTheLog) {
    AppRuntime runtime(std::make_shared<platform::ManualClock>());
    std::vector<std::string> logged;
    // setLogSink hands back the sink it replaces. The new one refers to the local vector, so the
    // old one has to be restored before that vector is gone.
    auto previous = platform::setLogSink(
        [&](platform::LogLevel level, std::string_view line) {
            // The line is only a view, so emplace_back makes an own string of it for the checks
            // that follow.
            if (level == platform::LogLevel::Error) logged.emplace_back(line);
        });
    auto raise = [](const char* what) { return std::make_exception_ptr(std::runtime_error(what)); };

    runtime.reportUncaughtError(raise("no hook yet"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("no hook yet"), std::string::npos);

    std::vector<std::string> hooked;
    runtime.setUncaughtErrorHandler([&](std::exception_ptr e) { hooked.push_back(AppRuntime::describeError(e)); });
    runtime.reportUncaughtError(raise("handled"));
    EXPECT_EQ(hooked, (std::vector<std::string>{"handled"}));
    // Still one line: an error given to the hook is not logged as well.
    EXPECT_EQ(logged.size(), 1u);

    runtime.setUncaughtErrorHandler([](std::exception_ptr) { throw std::logic_error("hook broke"); });
    runtime.reportUncaughtError(raise("second"));  // must not escape
    ASSERT_EQ(logged.size(), 2u);
    // When the hook itself throws, its own error is what the log must mention.
    EXPECT_NE(logged[1].find("hook broke"), std::string::npos);
    platform::setLogSink(previous);
}

TEST(AppRuntimeTest, LanguageComesFromTheLocaleVariables) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // The language is the part before the underscore, so ko_KR.UTF-8 gives "ko", and "fr" is taken
    // whole. LC_ALL and LC_MESSAGES each win over LANG. Empty values, C, POSIX and no variable at
    // all give "en".
    const Case cases[] = {
        {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
        {{{"LANG", "ko_KR.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "ko_KR.UTF-8"}, {"LC_MESSAGES", "en_US"}}, "en"},
        {{{"LANG", ""}, {"LC_ALL", ""}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "fr"}}, "fr"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        // Stands in for getenv: null means the variable is not set, while a variable set to
        // nothing gives an empty string. Both occur in the table.
        auto lookup = [&c](const char* name) -> const char* {
            auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(AppRuntime::languageFrom(lookup), c.expected) << c.expected;
    }
}

TEST(AppRuntimeTest, ProcessRuntimeCanBeReplacedForTests) {
    auto clock = std::make_shared<platform::ManualClock>();
    auto mine = std::make_shared<AppRuntime>(clock);
    mine->setDeveloperBuild(true);
    mine->setApplicationInfo("1.2.3", "orvo");
    AppRuntime::setCurrent(mine);
    EXPECT_EQ(&AppRuntime::current(), mine.get());
    EXPECT_TRUE(AppRuntime::current().isDeveloperBuild());
    EXPECT_EQ(AppRuntime::current().applicationVersion(), "1.2.3");
    // The value depends on the machine, so only its presence is checked.
    EXPECT_FALSE(AppRuntime::current().operatingSystem().empty());

    AppRuntime::setCurrent(nullptr);
    // mine is still held here, so its address cannot have been reused and the comparison really
    // shows another runtime.
    EXPECT_NE(&AppRuntime::current(), mine.get());
    EXPECT_FALSE(AppRuntime::current().isDeveloperBuild());
}

}  // namespace
