#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The cow's villager goes to its seat in front of the home and sits down, while the first cow shows
// it is ready to be milked.
class TF_173 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_15";
    static constexpr const char* COW_KEY = "68_1";
    static constexpr int SEAT_DX = 5;
    static constexpr int SEAT_DY = 1;
    static constexpr double CAMERA_OFFSET = 100;
    static constexpr double CAMERA_FACTOR = 0.5;
    static constexpr double SIT_DELAY = 0.05;

    void afterShowWords() override;
};

}  // namespace orvo
