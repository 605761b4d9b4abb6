#pragma once

#include <memory>

#include "ui/panel/FertilizerToolPanel.h"
#include "ui/panel/OncePerEntry.h"
#include "ui/panel/SiloSpaceAlert.h"
#include "ui/panel/ViewsOnMap.h"

namespace orvo {

class FruitTreeView;

// The harvest pop-over of a fruit tree: the tree sickle picks one fruit from each tree the stroke
// enters (all fruits of a fertilised tree at once), and the pop-over travels to the tree picked
// last; the fertiliser tool (from level 12) fertilises trees. Staying on a tree picks nothing more;
// leaving every tree and coming back, or moving on to another tree and back, picks again.
class FruitTreeGatherPanel : public FertilizerToolPanel {
public:
    static constexpr int SICKLE_ICON_ID = 534;

    FruitTreeGatherPanel(int pw, int ph, const std::shared_ptr<FruitTreeView>& fruitTreeView);

    std::shared_ptr<FruitTreeView> fruitTreeView() const;
    // One fruit and one experience point, or with all every fruit and as many points, each unit
    // popping out on its own; the lucky gains won on top pop out with them. Refused, with the silo
    // text, while the silo has no free place.
    void gather(const std::shared_ptr<FruitTreeView>& fruitTreeView, bool all = false);

protected:
    void addedToStage() override;
    void removedFromStage() override;
    void checkHit() override;

private:
    void pickUnder(const platform::Point& finger);

    std::shared_ptr<NewDragSymbol> sickle_;
    ViewsOnMap<FruitTreeView> treeViews_;
    OncePerEntry<FruitTreeView> entries_;
    SiloSpaceAlert siloAlert_;
};

}  // namespace orvo
