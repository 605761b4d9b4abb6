#pragma once

#include <memory>

#include "map/blockView/AnimalView.h"
#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The pop-over for feeding hungry animals.
//
// To be filled with the map panels: the feed to drag across hungry animals of the kind; each fed
// animal is ticked.
class AnimalFeedPanel : public MapObjectPanel {
public:
    explicit AnimalFeedPanel(const std::shared_ptr<AnimalView>& animalView) : MapObjectPanel(animalView) {}

    std::shared_ptr<AnimalView> animalView() const { return viewAs<AnimalView>(); }
};

}  // namespace orvo
