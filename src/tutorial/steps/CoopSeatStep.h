#pragma once

#include "tutorial/steps/CoopWindowStep.h"

namespace orvo {

// Points at one of the co-op window's seat buttons and completes when the villager picker it opens
// has started. A filled seat's button is hidden but keeps its place, so the index stays the seat's.
class CoopSeatStep : public CoopWindowStep {
public:
    explicit CoopSeatStep(int seatIndex) : seatIndex_(seatIndex) {}

    void afterShowWords() override;

private:
    int seatIndex_;
};

}  // namespace orvo
