#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/ITickable.h"

namespace platform {
class AppRuntime;
}

namespace orvo {

// The game clock and its tick registry. Game time is whole seconds counted from an origin; it
// follows the server's time plus the running time since start, never the device's calendar, so
// changing the phone's date changes nothing in the game.
class Ticker {
public:
    // A registry slot. Objects are held weakly, so a view that is destroyed without removing
    // itself leaves an empty slot instead of a dangling one.
    struct Slot {
        const ITickable* key = nullptr;  // identity; null for an empty slot
        std::weak_ptr<ITickable> tickable;
        bool empty() const { return key == nullptr; }
    };

    // Reads running time from the process's runtime unless one is given (tests pass their own).
    explicit Ticker(std::shared_ptr<platform::AppRuntime> runtime = {});

    // Takes the origin and the start time (running seconds, truncated).
    void start(std::int32_t originTime = 0);

    // The server's time in Unix seconds; shared by every clock, 0 until the server has answered.
    static std::int32_t initialTime();
    static void setInitialTime(std::int32_t serverSeconds);

    // Whole seconds since start.
    std::int32_t elapsedTime() const;
    // The present moment of the game: server time since the origin plus the seconds since start.
    std::int32_t currentTime() const;
    // The server's time plus the seconds since start, as a point in time.
    std::chrono::system_clock::time_point date() const;
    std::int32_t originTime() const { return originTime_; }

    // Appends the object unless it is registered already; ticks it at once when asked.
    void add(const std::shared_ptr<ITickable>& tickable, bool tickImmediately = true);
    // Empties the object's slot; the list keeps its length and order, until an add outside a pass
    // finds more empty slots than live ones and drops the empty ones (farms shown one after another
    // would otherwise leave an ever longer list to walk).
    void remove(const ITickable* tickable);
    void remove(const std::shared_ptr<ITickable>& tickable) { remove(tickable.get()); }
    bool contains(const ITickable* tickable) const;
    // One pass over the slots present when it starts, in registration order.
    void tick();

    // Game seconds of local midnight (the device's time zone) of the date written as YYYYMMDD.
    std::int32_t convertYYYYMMDDtoTime(std::int32_t yyyymmdd) const;

    const std::vector<Slot>& tickables() const { return tickables_; }
    bool verbose = false;

private:
    void dropEmptySlots();

    std::shared_ptr<platform::AppRuntime> runtime_;
    std::int32_t originTime_ = 0;
    std::int32_t startTime_ = 0;
    std::vector<Slot> tickables_;
    // Inside tick(): the pass walks the slots by index, so none may be dropped meanwhile.
    bool ticking_ = false;
};

}  // namespace orvo
