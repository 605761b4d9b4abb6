#pragma once

#include "tutorial/steps/RanchAnimalStep.h"

namespace orvo {

// The last animal "68_2" under the guide spotlight during the words; then the player taps it, and
// its gathering panel's "ready" completes the step. Until then every "ready" stops at the root.
class TF_265 : public RanchAnimalStep {
public:
    TF_265() { setOpenWordWindowWithBlack(false); }
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;

    private:
    std::weak_ptr<BlockView> animal_;
};

}  // namespace orvo
