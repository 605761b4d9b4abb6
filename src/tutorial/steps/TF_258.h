#pragma once

#include "tutorial/steps/RanchAnimalStep.h"

namespace orvo {

// The second animal "68_2" is named "영희" and shown under the guide spotlight; its words show
// without the black backdrop.
class TF_258 : public RanchAnimalStep {
public:
    static constexpr const char* NAME = "영희";
    TF_258() { setOpenWordWindowWithBlack(false); }
    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
