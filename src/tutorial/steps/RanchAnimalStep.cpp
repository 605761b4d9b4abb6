/*
 * Picks a ranch animal by index, optionally names it in its log, then zooms to it and adds the
 * guide arrow. The continuation runs on both paths, with or without an animal, so a chain of these
 * calls does not stall on a short herd.
 */
#include "tutorial/steps/RanchAnimalStep.h"

#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/AnimalLog.h"
#include "manager/UIManager.h"
#include "map/blockView/AnimalView.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

std::shared_ptr<BlockView> RanchAnimalStep::ranchAnimal(int index) {
    MapView* map = mapView();
    if (!map) return nullptr;
    const auto animals = map->finder().getChildrenByBlockKey(ANIMAL_KEY);
    if (animals.empty()) return nullptr;
    if (index == LAST) return animals.back();
    // With three animals, index 2 gives the third, while 3 or -2 gives null; -1 was answered above
    // as LAST.
    return index >= 0 && std::size_t(index) < animals.size() ? animals[std::size_t(index)] : nullptr;
}

void RanchAnimalStep::nameAndSpotlight(int index, const char* name, CompFunc then) {
    auto animal = std::dynamic_pointer_cast<AnimalView>(ranchAnimal(index));
    if (animal && animal->animalLog()) {
        animal->animalLog()->setName(name);
        me().animalLogger().add(animal->animalLog());
    }
    spotlightAfterZoom(animal, std::move(then));
}

void RanchAnimalStep::spotlightAfterZoom(const std::shared_ptr<BlockView>& animal, CompFunc then) {
    if (!animal) {
        then();
        return;
    }
    zoomToView(animal, 1.5, 0.5, [weakAnimal = std::weak_ptr<BlockView>(animal), then = std::move(then)] {
        // The zoom takes time and the animal is held only weakly, so one destroyed meanwhile gets
        // no arrow, but the script still goes on.
        if (auto shown = weakAnimal.lock()) uiManager().addGuideArrow(shown);
        then();
    });
}

}  // namespace orvo
