/*
 * Settles a picked-up chest in one pass, crediting the player before anything on the map changes.
 */
#include "map/ChestPickUp.h"

#include "data/block/Chest.h"
#include "log/Me.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "ui/effect/EffectSprite.h"

namespace orvo {

void ChestPickUp::pickUp(MapView& mapView, Me& me, const std::shared_ptr<BlockView>& chestView, Chest& chest) {
    // Read up front because the effect still needs the spot after the view has been removed.
    const double x = chestView->x();
    const double y = chestView->y();
    const DataQtyList gains = chest.gains();
    me.gainItems(gains);
    mapView.showItemsOut(gains, x, y);
    mapView.removeBlockView(chestView);
    if (auto effect = EffectSprite::make(EffectSprite::kDefaultEffect)) {
        effect->setPosition(x, y);
        mapView.addChild(effect);
    }
}

}  // namespace orvo
