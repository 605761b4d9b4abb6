/*
 * Targets the first fruit tree found and completes once a FruitTreeGatherPanel reports READY, or
 * at once without a map or tree.
 */
#include "tutorial/steps/TF_229.h"

#include "map/MapView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/manager/MapFinder.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/panel/FruitTreeGatherPanel.h"
#include "ui/window/Panel.h"

namespace orvo {

void TF_229::afterShowWords() {
    MapView* map = mapView();
    const auto trees = map ? map->finder().getChildrenByClass<FruitTreeView>() : std::vector<std::shared_ptr<FruitTreeView>>{};
    if (trees.empty()) {
        complete();
        return;
    }
    addTarget(trees.front());
    waitForTreePanel();
}

// Another panel's READY sets the wait up anew, so opening a different panel first neither ends the
// step nor leaves it without a listener.
void TF_229::waitForTreePanel() {
    waitFor(main().shared_from_this(), Panel::READY, {}, [this](platform::Event& event) {
        event.stopImmediatePropagation();
        if (dynamic_cast<const FruitTreeGatherPanel*>(event.target())) {
            complete();
        } else {
            waitForTreePanel();
        }
    });
}

}  // namespace orvo
