#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// Waiting for the construction of the animal building "68_2" to finish. The finish is heard from the
// start of the step: one during the words completes the step as soon as they are over.
class ConstructionWaitStep : public ScriptStep {
public:
    static constexpr const char* BUILDING_KEY = "68_2";

    void beforeShowWords(CompFunc compFunc) override;

protected:
    // First thing after the words: true while the step still waits; false when it has completed,
    // because the construction finished already or there is no building to wait for.
    bool waitsAfterWords();

private:
    static bool isOfBuilding(const BlockView& view);

    bool built_ = false;
    bool wordsOver_ = false;
};

}  // namespace orvo
