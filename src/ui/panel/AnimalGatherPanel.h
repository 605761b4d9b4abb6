#pragma once

#include <memory>

#include "map/blockView/AnimalView.h"
#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The pop-over for collecting from fed animals.
//
// To be filled with the map panels: every animal of the kind waits while it is open; the basket
// to drag across them, and the paid skip that fills an animal.
class AnimalGatherPanel : public MapObjectPanel {
public:
    explicit AnimalGatherPanel(const std::shared_ptr<AnimalView>& animalView) : MapObjectPanel(animalView) {}

    std::shared_ptr<AnimalView> animalView() const { return viewAs<AnimalView>(); }
};

}  // namespace orvo
