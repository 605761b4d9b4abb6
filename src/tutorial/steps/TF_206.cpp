/*
 * Targets the building found by block key 85_2 and completes when its window starts, or at once
 * without a building.
 */
#include "tutorial/steps/TF_206.h"

#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "map/MapView.h"
#include "map/manager/MapFinder.h"
#include "ui/coop/CoopProgressWindow.h"
#include "ui/coop/CoopWindow.h"

namespace orvo {

void TF_206::afterShowWords() {
    auto building = findViewByBlockKey(BUILDING_KEY);
    if (!building) {
        complete();
        return;
    }
    addTarget(building);
    addEventOnWindowStart<CoopProgressWindow>([this] { complete(); });
    // With both listeners set, whichever window starts first completes the step.
    if (SuperManager::appSettings().developer) addEventOnWindowStart<CoopWindow>([this] { complete(); });
}

}  // namespace orvo
