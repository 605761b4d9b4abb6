#pragma once

#include <memory>

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

class BlockView;

// The steps around the order of villager "8_1": the camera on the villager, and the tap on it that
// opens its window.
class VillagerOrderStep : public ScriptStep {
protected:
    static constexpr const char* VILLAGER_KEY = "8_1";

    // The camera on the villager at 1.25 (factor 1), then; at once without the villager.
    void zoomToVillager(CompFunc then);
    // Points at the villager; the start of its window completes the step. Completes at once without it.
    void pointAndWaitForNpcWindow(const std::shared_ptr<BlockView>& villager);
};

}  // namespace orvo
