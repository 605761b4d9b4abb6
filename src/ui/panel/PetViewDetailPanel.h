#pragma once

#include <memory>

#include "map/blockView/PetView.h"
#include "ui/panel/BlockViewDetailPanel.h"

namespace orvo {

// The HUD's detail bar of a pet.
//
// To be filled with the map panels: its name, its play gauge and the play button that starts the
// next outing (startPet of the scene).
class PetViewDetailPanel : public BlockViewDetailPanel {
public:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 120;

    explicit PetViewDetailPanel(const std::shared_ptr<PetView>& petView)
        : BlockViewDetailPanel(petView, WIDTH, HEIGHT) {}

    static std::shared_ptr<PetViewDetailPanel> make(const std::shared_ptr<PetView>& petView) {
        return std::make_shared<PetViewDetailPanel>(petView);
    }

    std::shared_ptr<PetView> petView() const { return viewAs<PetView>(); }
};

}  // namespace orvo
