/*
 * Decides what a tap on an unopened preset leads to: the level is checked first, then the kind of
 * the view's block picks a panel, a window or a purchase. The two purchases share one path: the
 * cost dialog calls back with the charged rows, the signed-in player buys the preset, and the
 * opening is announced on the root. Their callbacks capture no reference to this object, only the
 * preset and, for a locked area, weak pointers.
 */
#include "map/ClosedPresetTap.h"

#include "app/SuperManager.h"
#include "data/LockedArea.h"
#include "data/block/Coop.h"
#include "data/block/Factory.h"
#include "data/block/Garage.h"
#include "data/block/House.h"
#include "data/block/Obstacle.h"
#include "data/block/Rent.h"
#include "data/block/Station.h"
#include "data/meta/MapPreset.h"
#include "eventType/EventType.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "map/LockedAreaCleaning.h"
#include "map/MapView.h"
#include "map/blockView/LockedAreaBlockView.h"
#include "toolkit/IGameFrame.h"
#include "ui/panel/HouseRepairPanel.h"
#include "ui/panel/ObstaclePanel.h"

namespace orvo {
namespace {

// A null block fails each cast and so counts as not repairable.
bool isRepairable(const Block* block) {
    return dynamic_cast<const House*>(block) || dynamic_cast<const Garage*>(block) ||
           dynamic_cast<const Station*>(block) || dynamic_cast<const Factory*>(block);
}

// The tutorial that waits for the preset hears of it on the root.
void announceOpened(const std::shared_ptr<MapPreset>& preset) {
    if (!SuperManager::hasGameFrame()) return;
    SuperManager::gameFrame().main().dispatchEventWith(EventType::MAP_PRESET_OPEN, true, preset);
}

}  // namespace

std::string ClosedPresetTap::levelAlertText(int presetLevel) {
    // For level 5 the second line starts with the number: "5에 열수 있음".
    return std::string(LEVEL_ALERT) + "\n" + std::to_string(presetLevel) + LEVEL_ALERT_SUFFIX;
}

void ClosedPresetTap::apply(const std::shared_ptr<BlockView>& view, const std::shared_ptr<MapPreset>& preset,
                            const Player& shown) {
    // An equal level is enough: a preset of level 5 stops a player of level 4 but not one of level
    // 5.
    if (preset->lv() > shown.lv()) {
        SuperManager::windowManager().openAlert(levelAlertText(preset->lv()));
        return;
    }
    const Block* block = view->block().get();
    if (dynamic_cast<const Obstacle*>(block)) {
        // An obstacle without cost rows gets no panel (the maker logs it) and play goes on.
        if (auto panel = ObstaclePanel::make(OBSTACLE_PANEL_SIZE, OBSTACLE_PANEL_SIZE, view)) mapView_.addPanel(panel);
    } else if (isRepairable(block)) {
        mapView_.addPanel(std::make_shared<HouseRepairPanel>(view));
    } else if (dynamic_cast<const Rent*>(block)) {
        SuperManager::windowManager().openMonumentWindow(view);
    } else if (dynamic_cast<const Coop*>(block)) {
        buyCoop(preset);
    } else if (dynamic_cast<const LockedArea*>(block) && mapView_.useSelectedLockedArea) {
        buyLockedArea(view, preset);
    }
}

// Paid, the preset is the player's: the view stays, and the next tap reaches the co-op's windows.
void ClosedPresetTap::buyCoop(const std::shared_ptr<MapPreset>& preset) {
    // The preset's own costs win; the co-op's are used only when the preset lists none.
    DataQtyList costs = preset->costs();
    if (costs.empty()) {
        if (const auto coop = std::dynamic_pointer_cast<Coop>(preset->block())) costs = coop->costs();
    }
    SuperManager::windowManager().openCostWindow(OPEN_TITLE, "", costs, [preset](const DataQtyList& charged) {
        // The player is looked up when the dialog calls back, not when it opens; without one,
        // nothing is bought or announced.
        Me* me = SuperManager::me();
        if (!me) return;
        me->buyBlockPreset(*preset, charged, 1);
        announceOpened(preset);
    });
}

// A bought area stays off the farm from now on (availability 0); its cover clears before the eyes.
void ClosedPresetTap::buyLockedArea(const std::shared_ptr<BlockView>& view, const std::shared_ptr<MapPreset>& preset) {
    // shared_from_this needs the map to be owned by a shared_ptr already. The weak pointers keep
    // an open dialog from prolonging the life of map or view.
    auto weakMap = std::weak_ptr<MapView>(std::static_pointer_cast<MapView>(mapView_.shared_from_this()));
    // A view of another class leaves this empty: the purchase still goes through, but no cleaning
    // starts.
    auto weakArea = std::weak_ptr<LockedAreaBlockView>(std::dynamic_pointer_cast<LockedAreaBlockView>(view));
    SuperManager::windowManager().openCostWindow(
        OPEN_TITLE, "", preset->costs(), [preset, weakMap, weakArea](const DataQtyList& charged) {
            Me* me = SuperManager::me();
            if (!me) return;
            me->buyBlockPreset(*preset, charged, 0);
            announceOpened(preset);
            const auto map = weakMap.lock();
            const auto area = weakArea.lock();
            // The purchase is complete by now, so a map or cover that has gone costs only the
            // animation.
            if (map && area && !area->isDisposed()) LockedAreaCleaning::start(*map, area);
        });
}

}  // namespace orvo
