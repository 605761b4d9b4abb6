#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The feeder: the camera goes to it and the player taps it to open its factory window, which the
// next step finds open. Long-press moving is off meanwhile, so the tap cannot lift the feeder.
class TF_68 : public TFunc {
public:
    static constexpr const char* FEEDER_KEY = "6_4";

    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;
    void complete() override;

private:
    bool switchedMovingOff_ = false;
};

}  // namespace orvo
