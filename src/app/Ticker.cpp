#include "app/Ticker.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <string>

#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

std::int32_t& sharedInitialTime() {
    static std::int32_t seconds = 0;
    return seconds;
}

std::string localDateText(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

Ticker::Ticker(std::shared_ptr<platform::AppRuntime> runtime)
    : runtime_(runtime ? std::move(runtime) : platform::AppRuntime::shared()) {}

void Ticker::start(std::int32_t originTime) {
    originTime_ = originTime;
    startTime_ = static_cast<std::int32_t>(runtime_->getTimer() / 1000);
}

std::int32_t Ticker::initialTime() { return sharedInitialTime(); }

void Ticker::setInitialTime(std::int32_t serverSeconds) { sharedInitialTime() = serverSeconds; }

std::int32_t Ticker::elapsedTime() const {
    // Running time in milliseconds against a start in whole seconds; integer division truncates
    // toward zero exactly as truncating the fractional difference does.
    const std::int64_t sinceStartMs = runtime_->getTimer() - std::int64_t{startTime_} * 1000;
    return static_cast<std::int32_t>(sinceStartMs / 1000);
}

std::int32_t Ticker::currentTime() const {
    return static_cast<std::int32_t>(std::int64_t{initialTime()} - originTime_ + elapsedTime());
}

std::chrono::system_clock::time_point Ticker::date() const {
    const std::int64_t unixSeconds = std::int64_t{originTime_} + currentTime();
    return std::chrono::system_clock::time_point{std::chrono::seconds{unixSeconds}};
}

bool Ticker::contains(const ITickable* tickable) const {
    if (!tickable) return false;
    return std::any_of(tickables_.begin(), tickables_.end(), [tickable](const Slot& slot) {
        return slot.key == tickable && !slot.tickable.expired();
    });
}

void Ticker::add(const std::shared_ptr<ITickable>& tickable, bool tickImmediately) {
    if (!tickable || contains(tickable.get())) return;
    // A slot whose object died keeps its key until now; clear it so a new object at the same
    // address is not mistaken for the old one.
    for (Slot& slot : tickables_) {
        if (slot.key == tickable.get()) slot = Slot{};
    }
    dropEmptySlots();
    tickables_.push_back(Slot{tickable.get(), tickable});
    if (tickImmediately) tickable->tick();
}

void Ticker::dropEmptySlots() {
    if (ticking_) return;
    const auto isEmpty = [](const Slot& slot) { return slot.empty() || slot.tickable.expired(); };
    const auto empty = std::size_t(std::count_if(tickables_.begin(), tickables_.end(), isEmpty));
    if (empty * 2 > tickables_.size()) std::erase_if(tickables_, isEmpty);
}

void Ticker::remove(const ITickable* tickable) {
    if (!tickable) return;
    for (Slot& slot : tickables_) {
        if (slot.key == tickable) slot = Slot{};
    }
}

void Ticker::tick() {
    // The length is taken once: objects registered during the pass wait for the next one.
    const std::size_t count = tickables_.size();
    // Restored however the pass ends, a tick that throws included.
    struct Pass {
        bool& ticking;
        const bool outer = ticking;
        ~Pass() { ticking = outer; }
    } pass{ticking_};
    ticking_ = true;
    for (std::size_t i = 0; i < count; ++i) {
        if (tickables_[i].empty()) continue;
        if (const std::shared_ptr<ITickable> tickable = tickables_[i].tickable.lock()) {
            tickable->tick();
        } else {
            tickables_[i] = Slot{};  // destroyed without removing itself
        }
    }
    if (verbose) platform::trace("[ TICK ] " + std::to_string(currentTime()) + " " + localDateText(date()));
}

std::int32_t Ticker::convertYYYYMMDDtoTime(std::int32_t yyyymmdd) const {
    const int year = yyyymmdd / 10000;
    const int month = yyyymmdd / 100 % 100;
    const int day = yyyymmdd % 100;
    if (yyyymmdd < 10000101 || month < 1 || month > 12 || day < 1 || day > 31) {
        platform::logWarning("date " + std::to_string(yyyymmdd) + " is not a YYYYMMDD date");
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_isdst = -1;  // let the time zone say whether summer time applies
    const std::time_t midnight = std::mktime(&local);
    // Game seconds are 32 bits: a date beyond their range stays at the range's end rather than
    // wrapping round, so a date far ahead never reads as one long past.
    const std::int64_t seconds = static_cast<std::int64_t>(midnight) - originTime_;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace orvo
