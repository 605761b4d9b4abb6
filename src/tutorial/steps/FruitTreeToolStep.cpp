/*
 * Makes a tool of the open picking panel the target and, once the panel has closed, lets passes_
 * judge the tree's record: complete, or go to the row retryID_.
 */
#include "tutorial/steps/FruitTreeToolStep.h"

#include "log/object/FruitTreeLog.h"
#include "map/blockView/FruitTreeView.h"
#include "ui/panel/FruitTreeGatherPanel.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo {

void FruitTreeToolStep::afterShowWords() {
    auto panel = getPanelByClass<FruitTreeGatherPanel>();
    auto tree = panel ? panel->fruitTreeView() : nullptr;
    if (!tree) {
        complete();
        return;
    }
    // The tool is dragged over the tree, which must not take the touch itself.
    tree->setTouchable(false);
    if (auto tool = panel->getSymbolByIdx(toolIndex_)) addTarget(tool);
    panel->setTouchable(true);
    addEventWhenPanelClosed(panel, [this, weakTree = std::weak_ptr<FruitTreeView>(tree)] {
        auto closedOn = weakTree.lock();
        // Read only now, so the record reflects what happened while the panel was open; a tree
        // that has gone gives null and leads to the retry.
        const FruitTreeLog* record = closedOn ? closedOn->fruitTreeLog().get() : nullptr;
        if (record && passes_(*record)) {
            complete();
        } else {
            goTo(retryID_);
        }
    });
}

}  // namespace orvo
