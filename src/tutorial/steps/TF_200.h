#pragma once

#include "tutorial/steps/NpcChestStep.h"

namespace orvo {

// A treasure chest beside villager 8_5 when the co-op building has come: the camera goes to the
// villager for the words, then to the chest placed one cell beyond it.
class TF_200 : public NpcChestStep {
public:
    TF_200();

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
