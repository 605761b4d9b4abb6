#pragma once

#include <memory>

#include "map/blockView/FruitTreeView.h"
#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The harvest pop-over of a fruit tree.
//
// To be filled with the map panels: picking the fruit (the tree's yoyo after a gather) and the
// paid speed-up (skip, then tick).
class FruitTreeGatherPanel : public MapObjectPanel {
public:
    FruitTreeGatherPanel(int pw, int ph, const std::shared_ptr<FruitTreeView>& fruitTreeView)
        : MapObjectPanel(fruitTreeView, pw, ph) {}

    std::shared_ptr<FruitTreeView> fruitTreeView() const { return viewAs<FruitTreeView>(); }
};

}  // namespace orvo
