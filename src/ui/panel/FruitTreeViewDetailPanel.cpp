/*
 * Shows a fruit tree's name and its regrowth gauge, refreshed on each tick from the tree's record.
 */
#include "ui/panel/FruitTreeViewDetailPanel.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/FruitTree.h"
#include "log/object/FruitTreeLog.h"
#include "ui/gage/RegenGagePanel.h"

namespace orvo {

// A missing tree or record still gives a gauge, with no fruit and 0 for both numbers. The local
// pointer keeps the fruit alive while its raw pointer is passed on.
void FruitTreeViewDetailPanel::buildGage() {
    const auto view = fruitTreeView();
    const auto tree = view ? view->fruitTree() : nullptr;
    const auto fruit = tree ? tree->fruitGain() : nullptr;
    const auto log = view ? view->fruitTreeLog() : nullptr;
    gage_ = addRegenGage(fruit.get(), log ? log->qty() : 0, log ? log->capa() : 0);
}

std::string FruitTreeViewDetailPanel::nameText() const {
    const auto view = fruitTreeView();
    const auto tree = view ? view->fruitTree() : nullptr;
    return tree ? tree->name() : "";
}

void FruitTreeViewDetailPanel::tick() {
    const auto view = fruitTreeView();
    const auto log = view ? view->fruitTreeLog() : nullptr;
    if (!log || !gage_) return;
    // The record is brought up to date before it is read, so the quantity, the time left and the
    // ratio belong to the same moment.
    log->tick();
    const std::int64_t now = SuperManager::ticker().currentTime();
    gage_->update(log->qty(), 0, log->capa(), log->calcLeftTimeStr(now), log->fruitRegenRatio());
}

}  // namespace orvo
