#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// Villager "8_6" walks in along the main road before the words.
class TF_247 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
