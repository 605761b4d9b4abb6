/*
 * Keeps the process-wide runtime in a slot that shared() fills on demand and setCurrent() swaps.
 * Time counts from construction, and runDueTimers() compares that same time with the due times of
 * the registered timers. Timers are held as raw pointers in two lists, one for telling them that
 * the runtime is going, one for choosing the next beat. What a beat throws ends in
 * reportUncaughtError(), so a failing timer does not hold up the others.
 */
#include "platform/core/AppRuntime.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include <sys/utsname.h>

#include "platform/core/Log.h"
#include "platform/core/RealClock.h"
#include "platform/core/Timer.h"

namespace platform {
namespace {

std::shared_ptr<AppRuntime>& installedRuntime() {
    static std::shared_ptr<AppRuntime> runtime;
    return runtime;
}

// "ko_KR.UTF-8" -> "ko"; "C", "POSIX" and empty values say nothing about the language.
std::string languageOfLocale(std::string_view locale) {
    const auto end = locale.find_first_of("_.@");
    std::string_view code = locale.substr(0, end);
    if (code.empty() || code == "C" || code == "POSIX") return {};
    std::string lower;
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return lower;
}

}  // namespace

// clock_ is declared before startMs_, so it is set by the time nowMs() is read from it. If the
// clock shows 5000 here and 5016 later, getTimer() gives 16.
AppRuntime::AppRuntime(std::shared_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<RealClock>()), startMs_(clock_->nowMs()) {}

AppRuntime::~AppRuntime() {
    // The loop walks attachedTimers_ itself, so detachFromRuntime() must not call detachTimer():
    // erasing would invalidate the iteration.
    for (Timer* timer : attachedTimers_) timer->detachFromRuntime();
}

AppRuntime& AppRuntime::current() { return *shared(); }

std::shared_ptr<AppRuntime> AppRuntime::shared() {
    auto& runtime = installedRuntime();
    if (!runtime) runtime = std::make_shared<AppRuntime>();
    return runtime;
}

void AppRuntime::setCurrent(std::shared_ptr<AppRuntime> runtime) { installedRuntime() = std::move(runtime); }

std::int64_t AppRuntime::getTimer() const { return clock_->nowMs() - startMs_; }

void AppRuntime::activate() { dispatchEventWith(ACTIVATE); }

void AppRuntime::deactivate() { dispatchEventWith(DEACTIVATE); }

void AppRuntime::notifyExiting() {
    if (exitingSent_) return;
    // Set before the dispatch, so a listener that calls notifyExiting() again does not start a
    // second round.
    exitingSent_ = true;
    dispatchEventWith(EXITING);
}

void AppRuntime::setUncaughtErrorHandler(UncaughtErrorHandler handler) { errorHandler_ = std::move(handler); }

void AppRuntime::reportUncaughtError(std::exception_ptr error) {
    if (!errorHandler_) {
        logError("uncaught error: " + describeError(error));
        return;
    }
    try {
        errorHandler_(error);
    } catch (...) {
        // The hook itself failed; keep both errors in the log rather than ending the program.
        logError("uncaught error: " + describeError(error) + "; the error hook failed too: " +
                 describeError(std::current_exception()));
    }
}

std::string AppRuntime::describeError(std::exception_ptr error) {
    if (!error) return "no error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string AppRuntime::operatingSystem() const {
    utsname info{};
    if (uname(&info) != 0) return "Unknown";
    return std::string(info.sysname) + " " + info.release;
}

std::string AppRuntime::language() const {
    return languageFrom([](const char* name) { return std::getenv(name); });
}

std::string AppRuntime::languageFrom(const EnvironmentLookup& lookup) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        // Unset and empty variables are passed over, but "C" is not: LC_ALL=C with
        // LANG=ko_KR.UTF-8 gives "en" without a look at LANG.
        if (!value || !*value) continue;
        // The first variable that is set decides, as the C library does it.
        const std::string code = languageOfLocale(value);
        return code.empty() ? "en" : code;
    }
    return "en";
}

void AppRuntime::setApplicationInfo(std::string version, std::string label) {
    version_ = std::move(version);
    label_ = std::move(label);
}

void AppRuntime::attachTimer(Timer* timer) { attachedTimers_.push_back(timer); }

void AppRuntime::detachTimer(Timer* timer) { std::erase(attachedTimers_, timer); }

void AppRuntime::registerTimer(Timer* timer) {
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) timers_.push_back(timer);
}

void AppRuntime::unregisterTimer(Timer* timer) { std::erase(timers_, timer); }

// A timer due exactly now counts, and a tie goes to the one registered first: with now at 25 and
// due times 30, 20, 20 the second is chosen.
Timer* AppRuntime::earliestDueTimer(std::int64_t nowMs) const {
    Timer* earliest = nullptr;
    for (Timer* timer : timers_) {
        if (timer->nextDueMs() > nowMs) continue;
        if (!earliest || timer->nextDueMs() < earliest->nextDueMs()) earliest = timer;
    }
    return earliest;
}

void AppRuntime::runDueTimers() {
    // Read once, so time spent in listeners adds no beats to this call. fireOnce() must move the
    // timer's due time on or unregister it, even when it throws, or the same timer would be chosen
    // forever.
    const std::int64_t now = getTimer();
    // One beat at a time, re-choosing after each: listeners may start, stop or destroy timers.
    while (Timer* timer = earliestDueTimer(now)) {
        try {
            timer->fireOnce();
        } catch (...) {
            reportUncaughtError(std::current_exception());
        }
    }
}

}  // namespace platform
