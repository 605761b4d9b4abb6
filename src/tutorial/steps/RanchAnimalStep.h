#pragma once

#include <memory>

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

class BlockView;

// The steps that show the ranch's animals "68_2" one after another under the guide spotlight.
class RanchAnimalStep : public ScriptStep {
protected:
    static constexpr const char* ANIMAL_KEY = "68_2";
    static constexpr int LAST = -1;

    // The animal at that place in the map finder's list (front first), LAST for the last; null when
    // there are not that many.
    static std::shared_ptr<BlockView> ranchAnimal(int index);
    // The camera to the animal at 1.5 (factor 0.5), then the guide spotlight on it and then; then
    // at once without an animal.
    // Gives the animal at that place the name in its record (journalled), then as spotlightAfterZoom.
    void nameAndSpotlight(int index, const char* name, CompFunc then);
    void spotlightAfterZoom(const std::shared_ptr<BlockView>& animal, CompFunc then);
};

}  // namespace orvo
