#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class AnimalView;

// The first step of a pair that works with a tool panel on an animal: the camera goes to the animal
// the step picks, the animal becomes the tap target, and the step ends when the panel that the
// player's tap opens is ready. The second step of the pair comes back here while work is left.
class AnimalPointStep : public TFunc {
public:
    void afterShowWords() override;

protected:
    // The animal to point at now; null when none is left (the step then completes at once).
    virtual std::shared_ptr<AnimalView> findAnimal() const = 0;
    // The panel whose "ready" ends the step.
    virtual PanelTest isAwaitedPanel() const = 0;
};

}  // namespace orvo
