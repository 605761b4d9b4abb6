#pragma once

#include "tutorial/steps/RanchAnimalStep.h"

namespace orvo {

// The last animal "68_2" under the guide spotlight during the words, shown without the black
// backdrop.
class TF_260 : public RanchAnimalStep {
public:
    TF_260() { setOpenWordWindowWithBlack(false); }
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
