/*
 * Turns a drag over the map into picked fruit or fertilised trees. Each hit check first asks
 * whether the drag is armed by the bound tree, then hands the finger to the fertiliser or to the
 * picking step. A pick binds the panel to the tree it hit, and gather then books the gains,
 * updates the tree's record and plans the notification.
 */
#include "ui/panel/FruitTreeGatherPanel.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "bridge/LocalNotificationID.h"
#include "data/block/FruitTree.h"
#include "log/Me.h"
#include "log/object/FruitTreeLog.h"
#include "manager/LocalNotificationManager.h"
#include "map/MapView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/manager/MapFinder.h"
#include "ui/panel/DragHitTest.h"
#include "ui/panel/HarvestGains.h"

namespace orvo {

FruitTreeGatherPanel::FruitTreeGatherPanel(int pw, int ph, const std::shared_ptr<FruitTreeView>& fruitTreeView)
    : FertilizerToolPanel(pw, ph, fruitTreeView) {}

std::shared_ptr<FruitTreeView> FruitTreeGatherPanel::fruitTreeView() const {
    return std::dynamic_pointer_cast<FruitTreeView>(blockView());
}

void FruitTreeGatherPanel::addedToStage() {
    FertilizerToolPanel::addedToStage();
    if (MapView* map = mapView()) treeViews_.assign(map->finder().getChildrenByClass<FruitTreeView>());
    // The sickle takes slot 0 and the fertiliser slot 1.
    sickle_ = addIconTool(SICKLE_ICON_ID, 0);
    addFertilizerTool(1);
    ready();
    joinTicker();
}

void FruitTreeGatherPanel::removedFromStage() {
    leaveTicker();
    FertilizerToolPanel::removedFromStage();
}

void FruitTreeGatherPanel::checkHit() {
    const platform::Point finger = fingerOnMap();
    const auto bound = fruitTreeView();
    if (!isArmed(bound && DragHitTest::isInBox(finger, anchorOf(*bound), DragHitTest::FRUIT_TREE_BOX))) return;
    if (isDraggingFertilizer()) {
        fertilizeTreesUnder(finger, treeViews_);
    } else {
        pickUnder(finger);
    }
}

void FruitTreeGatherPanel::pickUnder(const platform::Point& finger) {
    // The first test finds the tree under the finger and the second says whether it has anything
    // to give. A fertilised tree passes the second even when hasFruit is false.
    const auto picked = entries_.pick(
        treeViews_,
        [&finger](const FruitTreeView& view) {
            return DragHitTest::isInBox(finger, anchorOf(view), DragHitTest::FRUIT_TREE_BOX);
        },
        [](const FruitTreeView& view) {
            const auto& log = view.fruitTreeLog();
            return log && (log->isFertilized() || log->hasFruit());
        });
    if (!picked) return;
    // The panel moves to the picked tree before the gathering, so it follows the stroke even if
    // gather then refuses for lack of space.
    changeView(picked);
    gather(picked, picked->fruitTreeLog()->isFertilized());
}

void FruitTreeGatherPanel::gather(const std::shared_ptr<FruitTreeView>& fruitTreeView, bool all) {
    Me* me = SuperManager::me();
    MapView* map = mapView();
    // The space is checked before anything changes, so a refused pick leaves the fruit on the
    // tree.
    if (!me || !map || !fruitTreeView || !siloAlert_.hasSpaceFor(*me, *map, fruitTreeView)) return;
    const auto& log = fruitTreeView->fruitTreeLog();
    const auto tree = fruitTreeView->fruitTree();
    if (!log || !tree) return;
    const std::int64_t now = SuperManager::ticker().currentTime();
    const DataQtyList gains =
        HarvestGains::gatherWithLuck(*me, HarvestGains::ofTree(*tree, all ? log->qty() : 1), FruitTree::luckyGains());
    map->showItemsOut(gains, fruitTreeView->x(), fruitTreeView->y(), all);
    if (all) {
        log->gatherAll(now);
    } else {
        log->gather(now);
    }
    me->fruitTreeLogger().add(log);
    // This comes after the gathering because the time until the tree is full must be worked out
    // from the reduced record.
    SuperManager::localNotificationManager().addGainNotification(
        LocalNotificationID::FRUIT_TREE_COMPLETE, int(log->calcFullLeftTime(now)), tree->name());
    fruitTreeView->tick();
    fruitTreeView->yoyo();
}

}  // namespace orvo
