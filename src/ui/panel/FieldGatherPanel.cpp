/*
 * Harvests or fertilises fields while a tool is dragged across the map. On reaching the stage it
 * collects the map's field views once and adds its two tools; each drag move then goes through
 * checkHit, which waits for the stroke to be armed over the tapped field and branches on the tool
 * in hand. The sickle's branch hands one ripe field to gather, which checks silo space before it
 * changes anything.
 */
#include "ui/panel/FieldGatherPanel.h"

#include "app/SuperManager.h"
#include "data/block/Field.h"
#include "data/block/FruitField.h"
#include "log/Me.h"
#include "log/object/FieldLog.h"
#include "map/MapView.h"
#include "map/blockView/FieldView.h"
#include "map/manager/MapFinder.h"
#include "ui/panel/DragHitTest.h"
#include "ui/panel/HarvestGains.h"

namespace orvo {

FieldGatherPanel::FieldGatherPanel(int pw, int ph, const std::shared_ptr<FieldView>& fieldView)
    : FertilizerToolPanel(pw, ph, fieldView) {}

std::shared_ptr<FieldView> FieldGatherPanel::fieldView() const {
    return std::dynamic_pointer_cast<FieldView>(blockView());
}

void FieldGatherPanel::addedToStage() {
    // Has to come first: the base builds the holder that both tools below are added to.
    FertilizerToolPanel::addedToStage();
    if (MapView* map = mapView()) fieldViews_.assign(map->finder().getChildrenByClass<FieldView>());
    sickle_ = addIconTool(SICKLE_ICON_ID, 0);
    addFertilizerTool(1);
    ready();
}

void FieldGatherPanel::checkHit() {
    const platform::Point finger = fingerOnMap();
    const auto bound = fieldView();
    // If the tapped field's view is gone, the condition is false and the stroke can never arm, so
    // neither tool acts.
    if (!isArmed(bound && DragHitTest::isInBox(finger, anchorOf(*bound), DragHitTest::FIELD_BOX))) return;
    if (isDraggingFertilizer()) {
        fertilizeFieldsUnder(finger, fieldViews_, true);
        return;
    }
    // Only the first match is taken, so where boxes overlap a second ripe field waits for a later
    // move.
    const auto ripe = fieldViews_.findFirst([&finger](const std::shared_ptr<FieldView>& view) {
        const auto& log = view->fieldLog();
        return log && log->hasGatherFruit() && DragHitTest::isInBox(finger, anchorOf(*view), DragHitTest::FIELD_BOX);
    });
    if (ripe) gather(ripe);
}

void FieldGatherPanel::gather(const std::shared_ptr<FieldView>& fieldView) {
    Me* me = SuperManager::me();
    MapView* map = mapView();
    // The space check stands last because it takes the player and the map by reference, and it can
    // raise its alert.
    if (!me || !map || !fieldView || !siloAlert_.hasSpaceFor(*me, *map, fieldView)) return;
    const auto& log = fieldView->fieldLog();
    const auto crop = fieldView->fruitField();
    if (!log || !crop) return;
    // The gains are worked out from the log's quantity before log->gather() empties the field; the
    // changed log is then stored and the view refreshed.
    const DataQtyList gains = HarvestGains::gatherWithLuck(*me, HarvestGains::ofField(*crop, log->qty()),
                                                           Field::luckyGains());
    map->showItemsOut(gains, fieldView->x(), fieldView->y());
    log->gather();
    me->fieldLogger().add(log);
    fieldView->tick();
}

}  // namespace orvo
