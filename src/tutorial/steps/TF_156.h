#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The silo: the camera goes to it and the player taps it to open the inventory window.
class TF_156 : public TFunc {
public:
    static constexpr const char* SILO_KEY = "13_13";
    static constexpr double CAMERA_FACTOR = 0.5;

    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;
};

}  // namespace orvo
