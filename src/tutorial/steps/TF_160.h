#pragma once

#include "tutorial/steps/HomeSeatStep.h"

namespace orvo {

// The camera goes before the home for the words; then villager 8_5 sets off to the third seat and
// the step ends at once: the villager sits down there while the next steps run.
class TF_160 : public HomeSeatStep {
public:
    static constexpr const char* NPC_KEY = "8_5";
    static constexpr int SEAT = 3;
    // The camera looks at the cell this far right of the home's left column, just above the seats.
    static constexpr int CAMERA_OFFSET = 4;

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
