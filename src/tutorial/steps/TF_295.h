#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// A pause of 4 s before the words, whatever happens on the map meanwhile.
class TF_295 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
