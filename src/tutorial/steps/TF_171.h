#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The train comes into the repaired station; the step ends when it has entered.
class TF_171 : public TFunc {
public:
    static constexpr const char* STATION_PRESET_KEY = "16_725";

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
