/*
 * Opens a closed map preset at the press of a button, rebuilding it in an upgraded look when an
 * upgrade applies. The button grows in first and the panel takes no touches until that is done. A
 * press then gathers all it needs, stops if something is missing, and only afterwards changes the
 * player's records and the map. Callbacks hold the panel weakly, since it can be closed before
 * they run.
 */
#include "ui/panel/HouseRepairPanel.h"

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/block/Block.h"
#include "data/meta/MapPreset.h"
#include "data/meta/Upgrade.h"
#include "eventType/EventType.h"
#include "log/Me.h"
#include "log/object/UpgradeLog.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/BlockManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Transitions.h"
#include "platform/display/Button.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/effect/EffectSprite.h"

namespace orvo {
namespace {

// Stand-in size of the button when the main atlas lacks its picture.
constexpr int REPAIR_FALLBACK_SIZE = 90;

}  // namespace

HouseRepairPanel::HouseRepairPanel(const std::shared_ptr<BlockView>& blockView)
    : BlockViewPanel(blockView, PANEL_WIDTH, PANEL_HEIGHT) {}

void HouseRepairPanel::addedToStage() {
    // A panel that returns to the stage keeps its button, so the listener is not added twice and
    // the growth does not run again.
    if (repairBtn_) return;
    repairBtn_ = DisplayObjectHelper().createPictureButton(REPAIR_PICTURE, REPAIR_FALLBACK_SIZE, REPAIR_FALLBACK_SIZE);
    repairBtn_->setScaleWhenDown(UIConfig::SCALE_WHEN_DOWN);
    addChild(repairBtn_);
    // A tutorial may hold the button beyond the panel.
    EventManager::current().addButtonTriggerEvent(*repairBtn_, [weak = weakSelf()](platform::Event&) {
        if (const auto panel = weak.lock()) panel->onRepair();
    });
    growIn();
}

std::weak_ptr<HouseRepairPanel> HouseRepairPanel::weakSelf() {
    return std::static_pointer_cast<HouseRepairPanel>(shared_from_this());
}

void HouseRepairPanel::growIn() {
    setTouchable(false);
    repairBtn_->setScale(START_SCALE);
    // If the panel is gone before the growth ends, the weak pointer is empty and nothing happens.
    const auto grown = [weak = weakSelf()] {
        const auto panel = weak.lock();
        if (!panel) return;
        panel->setTouchable(true);
        panel->ready();
    };
    // With no juggler to run the tween, the button takes its full size at once and the panel
    // becomes ready in the same call. Otherwise it would stay small and untouchable.
    if (!SuperManager::hasGameFrame()) {
        repairBtn_->setScale(1);
        grown();
        return;
    }
    platform::TweenOptions grow;
    grow.transition = std::string(platform::Transitions::EASE_OUT_BACK);
    grow.onComplete = grown;
    SuperManager::gameFrame().juggler().tween(repairBtn_, GROW_SECONDS, {{"scale", 1}}, grow);
}

// All or nothing: the view in the upgrade's look is made before anything changes, and without it
// the preset stays closed as it was.
void HouseRepairPanel::onRepair() {
    // Holds the panel until the end of the method, because removing the old view or closing can
    // drop the last other reference.
    const auto self = shared_from_this();
    const auto view = blockView();
    // The view must carry a preset, not a plain block. With any other object the block stays null
    // and the check below closes the panel.
    const auto preset = view ? std::dynamic_pointer_cast<MapPreset>(view->hasBlock()) : nullptr;
    const auto block = preset ? preset->block() : nullptr;
    MapView* map = mapView();
    Me* me = SuperManager::me();
    if (!block || !map || !me) {
        platform::logWarning("repair: the object is no longer a closed preset on the farm; nothing is opened");
        close();
        return;
    }
    const auto upgradeLog = me->upgradeLogger().findAs<UpgradeLog>(preset->key());
    const auto upgrade = BlockManager::current().getUpgrade(*block, upgradeLog.get());
    // No upgrade and a failed look both give null here, so the next check looks at the upgrade
    // too. Without an upgrade the repair goes on with the present view.
    const auto upgradedView = upgrade ? makeUpgradedView(preset, *upgrade) : nullptr;
    if (upgrade && !upgradedView) {
        platform::logWarning("repair: preset " + preset->key() + " has no view in the look of " + upgrade->key() +
                             "; it stays closed");
        close();
        return;
    }
    // This must be asked before removeMapPreset, which writes the preset's record. Afterwards the
    // preset would no longer look new.
    const bool firstOpening = me->presetLogger().find(preset->key()) == nullptr;
    me->removeMapPreset(*preset, 1);
    if (upgrade) {
        rebuild(*map, view, upgradedView, preset, *upgrade, *me);
    } else {
        me->addNewLog(preset->key(), *block);
        map->resetLog(*view);
    }
    // Sent after the new view and record are in place, so listeners find the object already
    // opened.
    if (firstOpening) map->dispatchEventWith(EventType::MAP_PRESET_OPEN, true, preset);
    // Taking the old view off the map closes its panels, this one among them.
    if (parent()) close();
}

std::shared_ptr<BlockView> HouseRepairPanel::makeUpgradedView(const std::shared_ptr<MapPreset>& preset,
                                                              const Upgrade& upgrade) {
    auto view = BlockManager::current().makeByBlock(preset->block(), upgrade.assetName());
    // The view is made from the inner block, so it is given the preset here. Without it, a later
    // look at hasBlock, such as the one in onRepair, would not find the preset. A null view is
    // passed back for the caller to handle.
    if (view) view->setHasBlock(preset);
    return view;
}

void HouseRepairPanel::rebuild(MapView& map, const std::shared_ptr<BlockView>& oldView,
                               const std::shared_ptr<BlockView>& newView, const std::shared_ptr<MapPreset>& preset,
                               Upgrade& upgrade, Me& me) {
    recordUpgrade(me, *preset, upgrade);
    // The grid position is read while the old view is still on the map, since the new one takes
    // the same place. The old view goes before the new one comes, so the two never stand there
    // together.
    const int gridX = oldView->gridX();
    const int gridY = oldView->gridY();
    map.removeBlockView(oldView);
    map.addBlockView(newView, gridX, gridY, true);
    me.addNewLog(preset->key(), *preset->block());
    // The working record has to be added first, as the new view is to pick it up here.
    map.resetLog(*newView);
    // The effect is decoration, and the rebuild goes on without it when it cannot be made.
    if (const auto effect = EffectSprite::make(EffectSprite::kDefaultEffect)) newView->addChild(effect);
    const DataQtyList& gains = upgrade.gains();
    map.showItemsOut(gains, newView->x(), newView->y());
    me.gainItems(gains);
}

// An upgrade record changed in place is announced again, so the journal holds the new look.
void HouseRepairPanel::recordUpgrade(Me& me, const MapPreset& preset, const Upgrade& upgrade) {
    auto upgradeLog = me.upgradeLogger().findAs<UpgradeLog>(preset.key());
    // Each preset key has one record. The first upgrade creates it, and later ones overwrite its
    // upgrade key.
    if (!upgradeLog) upgradeLog = std::make_shared<UpgradeLog>(preset.key(), upgrade.key());
    upgradeLog->setUpgradeKey(upgrade.key());
    me.upgradeLogger().add(upgradeLog);
}

}  // namespace orvo
