#pragma once

#include "tutorial/steps/RanchAnimalStep.h"

namespace orvo {

// The third animal "68_2" is named "꽃님" and shown under the guide spotlight; its words show
// without the black backdrop.
class TF_259 : public RanchAnimalStep {
public:
    static constexpr const char* NAME = "꽃님";
    TF_259() { setOpenWordWindowWithBlack(false); }
    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
