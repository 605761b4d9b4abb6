#pragma once

#include "tutorial/steps/GarageStep.h"

namespace orvo {

// The way to the garage: the camera sweeps from far down the main road up to the garage, which the
// player then taps.
class TF_141 : public GarageStep {
public:
    // The road cell the sweep starts from: this many rows above the road's bottom end.
    static constexpr int SWEEP_ROWS_ABOVE_END = 10;

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
