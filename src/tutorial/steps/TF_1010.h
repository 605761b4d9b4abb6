#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The new field of the open placement panel goes two cells beside the field of record key "1", and
// the player confirms it. No placed field has that key on the farms the game makes: the words then
// come at once and the block stays where the panel put it.
class TF_1010 : public ScriptStep {
public:
    static constexpr const char* FIELD_KEY = "1";
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
