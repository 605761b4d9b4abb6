/*
 * Places a seed beside the field that was tapped and sows the fields it is dragged across. Opening
 * sets the field first and then adds the overlay to the map, since arrival on the stage reads the
 * field to place the symbol. The start of a drag collects the fields that can be sown, each move
 * tests them against the symbol's point, and the release closes the overlay or puts the seed back.
 * The hit flag carries the outcome from the moves to the release.
 */
#include "map/dragContainer/GinsengContainer.h"

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/item/Fruit.h"
#include "event/DragContainerEvent.h"
#include "event/MapEventType.h"
#include "log/Me.h"
#include "log/object/GinsengLog.h"
#include "manager/WindowManager.h"
#include "map/BlockViewContainerStack.h"
#include "map/MapView.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/manager/MapFinder.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "ui/symbol/ItemDragSymbol.h"

namespace orvo {
namespace {

double screenRatio() { return SuperManager::hasGameFrame() ? SuperManager::gameFrame().ratio() : 1.0; }

Me* signedIn() { return SuperManager::hasGameFrame() ? SuperManager::gameFrame().me() : nullptr; }

// A field without a record has not been sown yet, and a ready one may be sown again; a record that
// is not ready keeps the field out of the drag.
bool sowable(const GinsengFieldView& field) { return !field.ginsengLog() || field.ginsengLog()->isReady(); }

}  // namespace

GinsengContainer::GinsengContainer(const std::shared_ptr<GinsengFieldView>& ginsengFieldView)
    : ginsengView_(ginsengFieldView) {}

std::shared_ptr<GinsengContainer> GinsengContainer::open(MapView& mapView,
                                                         const std::shared_ptr<GinsengFieldView>& ginsengFieldView) {
    std::shared_ptr<GinsengContainer> overlay;
    for (const auto& child : mapView.children()) {
        if ((overlay = std::dynamic_pointer_cast<GinsengContainer>(child))) break;
    }
    if (overlay) {
        // Leaving and coming back builds the seed anew beside this field.
        overlay->removeFromParent();
        overlay->setGinsengView(ginsengFieldView);
    } else {
        // The overlay is only built here; the symbol appears once addChild below brings it onto
        // the stage.
        overlay = std::make_shared<GinsengContainer>(ginsengFieldView);
    }
    overlay->setPosition(mapView.viewStack().x(), mapView.viewStack().y());
    mapView.addChild(overlay);
    return overlay;
}

// Built on the first call and kept. The quantity is negative, -1 for one seed, because it stands
// for a cost; hasCost and costItem are both given it with that sign.
const IDataQtyPtr& GinsengContainer::cost() {
    if (cost_) return cost_;
    const auto seed = DataManager::current().getData<Fruit>(Fruit::GINSENG_SEED_ID);
    if (!seed) platform::logError("no ginseng seed among the fruits: ginseng cannot be sown");
    cost_ = DataQty::make(seed ? seed->key() : std::string(), -SEEDS_PER_FIELD);
    return cost_;
}

void GinsengContainer::addedToStage() {
    DragContainer::addedToStage();
    hit_ = false;
    ginsengFieldViews_.clear();
    const auto field = ginsengView();
    if (!field) return;
    symbol_ = std::make_shared<ItemDragSymbol>(cost());
    const double ownScale = scaleX() != 0 ? scaleX() : 1;
    // The wanted place is divided by the overlay's own scale, because a child's position is
    // multiplied by it again: a field at 500 under a scale of 2 gives (500 - 100) / 2 = 200. A
    // scale of 0 counts as 1 to keep the division defined.
    const double originX = (field->x() - SYMBOL_OFFSET) / ownScale;
    const double originY = (field->y() - SYMBOL_OFFSET) / ownScale;
    symbol_->setPosition(originX, originY);
    // The resting place is kept in whole numbers, so a seed put back from 200.7 returns to 200.
    symbol_->setOx(int(originX));
    symbol_->setOy(int(originY));
    // Undoes the screen ratio: at a ratio of 2 the symbol is drawn at half scale.
    symbol_->setScale(1 / screenRatio());
    addChildAt(symbol_, 0);
    DragContainerEvent placed(DragContainerEvent::ADDED_COMPLETE);
    dispatchEvent(placed);
}

// The candidates are gathered once per drag and held weakly, so a field that becomes ready during
// the drag is not picked up and one that is destroyed drops out.
void GinsengContainer::onStartDrag() {
    ginsengFieldViews_.clear();
    if (MapView* map = mapView()) {
        for (const auto& field : map->finder().getChildrenByClass<GinsengFieldView>()) {
            if (sowable(*field)) ginsengFieldViews_.push_back(field);
        }
    }
    // Everything is hidden first and the held symbol shown again, which leaves it alone in view
    // during the drag.
    setChildrenVisible(false);
    if (dragged()) dragged()->setVisible(true);
}

// Each field is tried once per drag, whether or not a seed was left for it.
void GinsengContainer::onTouchMoved() {
    if (!dragged()) return;
    const platform::Point point = draggedPoint();
    for (auto& entry : ginsengFieldViews_) {
        const auto field = entry.lock();
        if (!field || !field->parent()) continue;
        // Bounds are taken in the parent's space, and the loop goes on after a match, so where two
        // fields' bounds overlap one move tries both.
        if (!field->getBounds(field->parent()).contains(point.x, point.y)) continue;
        hit_ = true;
        entry.reset();
        sow(*field);
    }
}

void GinsengContainer::onTouchEnded() {
    if (!dragged()) return;
    // The flag is set even when sowing was refused for want of a seed, so such a drag closes the
    // overlay too. It needs no reset here, because arriving on the stage again clears it.
    if (hit_) {
        close();
        return;
    }
    dragged()->setPosition(dragged()->ox(), dragged()->oy());
    setChildrenVisible(true);
}

// The seed taken and the started record reach the journal in the same step.
void GinsengContainer::sow(GinsengFieldView& field) {
    Me* me = signedIn();
    MapView* map = mapView();
    // Another farm's fields are not the player's to sow, nor its records the player's to keep.
    if (!map || !map->showsOwnFarm()) {
        platform::logWarning("ginseng: the overlay lies over a farm that is not the player's; nothing is sown");
        return;
    }
    const IDataQtyPtr& seed = cost();
    if (!me || !me->hasCost(seed->key(), seed->qty())) {
        SuperManager::windowManager().openAlert(NO_SEED_MESSAGE);
        return;
    }
    me->costItem(seed->key(), seed->qty());
    map->showItemIn(seed, field.x(), field.y());
    auto record = field.ginsengLog();
    // Only a field without a record gets a new one; a ready record is reused, and startNow below
    // begins the hour afresh for both.
    if (!record) {
        record = GinsengLog::make(field.hasBlockKey(), 0, GROWTH_SECONDS, 1);
        field.setGinsengLog(record);
    }
    record->startNow(GROWTH_SECONDS);
    me->ginsengLogger().add(record);
    // Ticked at once, after the record has started, so the field need not wait for the next
    // regular tick to take notice of it.
    field.tick();
    MapEventType sown(MapEventType::FIELDVIEW_SOW, std::static_pointer_cast<GinsengContainer>(shared_from_this()));
    map->dispatchEvent(sown);
    if (symbol_) symbol_->refresh();
}

MapView* GinsengContainer::mapView() const { return dynamic_cast<MapView*>(parent()); }

void GinsengContainer::setChildrenVisible(bool visible) {
    for (const auto& child : children()) child->setVisible(visible);
}

}  // namespace orvo
