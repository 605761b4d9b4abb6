/*
 * Zooms to an animal still short of its gatherings and makes it the tap target, or completes at
 * once when none is found.
 */
#include "tutorial/steps/TF_290.h"

#include "map/blockView/AnimalView.h"
#include "ui/panel/AnimalGatherPanel.h"

namespace orvo {

void TF_290::afterShowWords() {
    auto animal = findGatherAnimalView(ANIMAL_KEY, GATHERINGS);
    if (!animal) {
        complete();
        return;
    }
    // The view is held weakly because it may be gone when the zoom ends; the step then completes
    // without a target.
    zoomToView(animal, 1.25, 1, [this, weakAnimal = std::weak_ptr<AnimalView>(animal)] {
        auto shown = weakAnimal.lock();
        if (!shown) {
            complete();
            return;
        }
        addTarget(shown);
        waitForPanelReadyAtRoot(isPanel<AnimalGatherPanel>(), StopReady::None, [this] { complete(); });
    });
}

}  // namespace orvo
