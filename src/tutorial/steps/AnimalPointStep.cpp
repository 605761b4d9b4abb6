/*
 * Registers the panel waiter first and points at the animal only once the camera arrives.
 */
#include "tutorial/steps/AnimalPointStep.h"

#include "map/blockView/AnimalView.h"

namespace orvo {

void AnimalPointStep::afterShowWords() {
    const auto animal = findAnimal();
    if (!animal) {
        complete();
        return;
    }
    addEventOnPanelReady(isAwaitedPanel(), [this] { complete(); });
    // The weak pointer keeps the camera callback from holding the view alive.
    zoomTo({animal->x(), animal->y()}, TARGET_SCALE, 1, [this, weak = std::weak_ptr<AnimalView>(animal)] {
        if (auto view = weak.lock()) addTarget(view);
    });
}

}  // namespace orvo
