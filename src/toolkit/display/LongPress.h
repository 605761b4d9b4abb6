#pragma once
#include <functional>
#include "platform/core/Scheduler.h"

namespace orvo {

// Times a press that is held still: ten ticks of 100 ms, five in a developer run so that testers
// wait less. A touch tracker begins it on touch began and cancels it when a drag starts or the
// touch ends.
class LongPress {
public:
    static constexpr double TICK_SECONDS = 0.1;
    static constexpr int TICKS = 10;
    static constexpr int DEVELOPER_TICKS = 5;

    LongPress(platform::Scheduler& juggler, bool developerRun, std::function<void()> onLongPress);
    ~LongPress();
    LongPress(const LongPress&) = delete;
    LongPress& operator=(const LongPress&) = delete;

    // Starts timing anew; a press already timing starts over.
    void begin();
    void cancel();
    bool fired() const { return fired_; }
    int ticksNeeded() const { return ticksNeeded_; }

private:
    void tick();

    platform::Scheduler& juggler_;
    int ticksNeeded_;
    std::function<void()> onLongPress_;
    platform::ScheduleId timer_ = 0;
    int ticks_ = 0;
    bool fired_ = false;
};

}  // namespace orvo
