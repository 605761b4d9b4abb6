#pragma once

#include <memory>

#include "map/blockView/FruitTreeView.h"
#include "ui/panel/BlockViewDetailPanel.h"

namespace orvo {

// The HUD's detail bar of a fruit tree.
//
// To be filled with the map panels: its fruit and its regrowth.
class FruitTreeViewDetailPanel : public BlockViewDetailPanel {
public:
    explicit FruitTreeViewDetailPanel(const std::shared_ptr<FruitTreeView>& fruitTreeView)
        : BlockViewDetailPanel(fruitTreeView) {}

    static std::shared_ptr<FruitTreeViewDetailPanel> make(const std::shared_ptr<FruitTreeView>& fruitTreeView) {
        return std::make_shared<FruitTreeViewDetailPanel>(fruitTreeView);
    }

    std::shared_ptr<FruitTreeView> fruitTreeView() const { return viewAs<FruitTreeView>(); }
};

}  // namespace orvo
