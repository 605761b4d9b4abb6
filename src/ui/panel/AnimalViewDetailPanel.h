#pragma once

#include <memory>

#include "map/blockView/AnimalView.h"
#include "ui/panel/TickingDetailPanel.h"

namespace orvo {

class RegenGagePanel;

// The HUD's detail bar of a farm animal: the name the player gave it (plain text, never markup) and
// a regrowth gauge with its product's icon, the products it holds over its capacity and the time to
// the next one; a hungry animal shows 0, no time and an empty bar, whatever it holds.
class AnimalViewDetailPanel : public TickingDetailPanel {
public:
    explicit AnimalViewDetailPanel(const std::shared_ptr<AnimalView>& animalView) : TickingDetailPanel(animalView) {}

    static std::shared_ptr<AnimalViewDetailPanel> make(const std::shared_ptr<AnimalView>& animalView) {
        return std::make_shared<AnimalViewDetailPanel>(animalView);
    }

    std::shared_ptr<AnimalView> animalView() const { return viewAs<AnimalView>(); }
    // Built when the bar reaches the stage; none before.
    const std::shared_ptr<RegenGagePanel>& gage() const { return gage_; }

    // The animal makes its due products first.
    void tick() override;

protected:
    void buildGage() override;
    std::string nameText() const override;

private:
    std::shared_ptr<RegenGagePanel> gage_;
};

}  // namespace orvo
