#pragma once

#include <memory>

#include "map/blockView/FruitTreeView.h"
#include "ui/panel/TickingDetailPanel.h"

namespace orvo {

class RegenGagePanel;

// The HUD's detail bar of a fruit tree: its name and a regrowth gauge with the fruit's icon, the
// fruit on the tree over its capacity and the time to the next fruit (none once full).
class FruitTreeViewDetailPanel : public TickingDetailPanel {
public:
    explicit FruitTreeViewDetailPanel(const std::shared_ptr<FruitTreeView>& fruitTreeView)
        : TickingDetailPanel(fruitTreeView) {}

    static std::shared_ptr<FruitTreeViewDetailPanel> make(const std::shared_ptr<FruitTreeView>& fruitTreeView) {
        return std::make_shared<FruitTreeViewDetailPanel>(fruitTreeView);
    }

    std::shared_ptr<FruitTreeView> fruitTreeView() const { return viewAs<FruitTreeView>(); }
    // Built when the bar reaches the stage; none before.
    const std::shared_ptr<RegenGagePanel>& gage() const { return gage_; }

    // The tree grows its due fruit first.
    void tick() override;

protected:
    void buildGage() override;
    std::string nameText() const override;

private:
    std::shared_ptr<RegenGagePanel> gage_;
};

}  // namespace orvo
