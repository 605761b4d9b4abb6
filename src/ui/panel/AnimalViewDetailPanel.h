#pragma once

#include <memory>

#include "map/blockView/AnimalView.h"
#include "ui/panel/BlockViewDetailPanel.h"

namespace orvo {

// The HUD's detail bar of a farm animal.
//
// To be filled with the map panels: its name, its hunger and its products.
class AnimalViewDetailPanel : public BlockViewDetailPanel {
public:
    explicit AnimalViewDetailPanel(const std::shared_ptr<AnimalView>& animalView)
        : BlockViewDetailPanel(animalView) {}

    static std::shared_ptr<AnimalViewDetailPanel> make(const std::shared_ptr<AnimalView>& animalView) {
        return std::make_shared<AnimalViewDetailPanel>(animalView);
    }

    std::shared_ptr<AnimalView> animalView() const { return viewAs<AnimalView>(); }
};

}  // namespace orvo
