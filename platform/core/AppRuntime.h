#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"

namespace platform {

class Timer;

// What the game asks of the process it runs in: running time, activation and exit events, the hook
// for errors that escape callbacks, device facts and the application's identity. One serves the
// process (current()); tests make their own around a ManualClock.
class AppRuntime : public EventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* EXITING = "exiting";

    using UncaughtErrorHandler = std::function<void(std::exception_ptr)>;
    using EnvironmentLookup = std::function<const char*(const char* name)>;

    explicit AppRuntime(std::shared_ptr<Clock> clock = {});
    ~AppRuntime() override;

    // The process's runtime, made with a real clock on first use unless one was installed.
    static AppRuntime& current();
    static std::shared_ptr<AppRuntime> shared();
    // Installs the process's runtime (the game's main, or a test); nullptr goes back to the default.
    static void setCurrent(std::shared_ptr<AppRuntime> runtime);

    // Milliseconds of running time since start, from this runtime's clock.
    std::int64_t getTimer() const;
    Clock& clock() { return *clock_; }

    void activate();
    void deactivate();
    // Dispatches "exiting" once; later calls do nothing, so every exit path may call it.
    void notifyExiting();

    // Errors escaping callbacks of the main loop come here: to the hook when one is set, otherwise
    // into the log, and the program goes on either way.
    void setUncaughtErrorHandler(UncaughtErrorHandler handler);
    void reportUncaughtError(std::exception_ptr error);
    static std::string describeError(std::exception_ptr error);

    // Device facts.
    std::string operatingSystem() const;
    // Two-letter language of the user's locale (LC_ALL, LC_MESSAGES, LANG in that order), "en" when
    // none is set or the locale is the plain C one.
    std::string language() const;
    static std::string languageFrom(const EnvironmentLookup& lookup);
    bool isDeveloperBuild() const { return developerBuild_; }
    void setDeveloperBuild(bool on) { developerBuild_ = on; }

    void setApplicationInfo(std::string version, std::string label);
    const std::string& applicationVersion() const { return version_; }
    const std::string& applicationLabel() const { return label_; }

    // Asks the main loop to end after the current frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Fires every beat of every running timer that is due, earliest first.
    void runDueTimers();
    std::size_t runningTimerCount() const { return timers_.size(); }

private:
    friend class Timer;
    // Every timer made on this runtime, running or stopped: each is told when the runtime goes, so
    // none reaches it afterwards.
    void attachTimer(Timer* timer);
    void detachTimer(Timer* timer);
    // The running ones, which runDueTimers fires.
    void registerTimer(Timer* timer);
    void unregisterTimer(Timer* timer);
    Timer* earliestDueTimer(std::int64_t nowMs) const;

    std::shared_ptr<Clock> clock_;
    std::int64_t startMs_;
    UncaughtErrorHandler errorHandler_;
    std::vector<Timer*> attachedTimers_;
    std::vector<Timer*> timers_;
    std::string version_ = "0.0.0";
    std::string label_;
    bool developerBuild_ = false;
    bool quitRequested_ = false;
    bool exitingSent_ = false;
};

}  // namespace platform
