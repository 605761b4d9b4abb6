#pragma once

#include "tutorial/steps/PresetSelectStep.h"

namespace orvo {

// The stopped station, tapped to open its repair panel.
class TF_194 : public PresetSelectStep {
public:
    TF_194();
};

}  // namespace orvo
