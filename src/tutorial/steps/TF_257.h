#pragma once

#include "tutorial/steps/RanchAnimalStep.h"

namespace orvo {

// The first animal "68_2" is named "순이" and shown under the guide spotlight; its words show
// without the black backdrop.
class TF_257 : public RanchAnimalStep {
public:
    static constexpr const char* NAME = "순이";
    TF_257() { setOpenWordWindowWithBlack(false); }
    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
