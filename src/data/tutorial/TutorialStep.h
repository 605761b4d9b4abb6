#pragma once

#include <functional>
#include <memory>

namespace orvo {

// What a tutorial row knows of its step object. The tutorial's step base derives from it, so the
// definitions need nothing of the tutorial's screens.
class TutorialStep {
public:
    virtual ~TutorialStep() = default;
};

using TutorialStepPtr = std::shared_ptr<TutorialStep>;

// Makes the step object of a row from the row's id. The tutorial installs its compiled table of step
// classes as the factory; no step class is ever looked up by a name that came with the tables.
using TutorialStepFactory = std::function<TutorialStepPtr(int tutorialId)>;

}  // namespace orvo
