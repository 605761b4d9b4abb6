#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// Opening a finished building from its construction panel.
class FinishedBuildingStep : public ScriptStep {
protected:
    // The camera on the open construction panel's block at 1 (factor 1), then; at once without one.
    void zoomToConstruction(CompFunc then);
    // Points at the panel's open button; the panel's close completes the step (at once without it).
    void openFinishedBuilding();
};

}  // namespace orvo
