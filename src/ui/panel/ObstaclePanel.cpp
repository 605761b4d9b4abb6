/*
 * Opens a pop-over on an obstacle's view and clears that obstacle when its one button is pressed.
 * The factory checks the block and its first cost row, and the constructor then builds the button
 * and counter at once from that cost. A press tests every condition first, then writes the
 * preset's removal, charges the tool and takes the view off the map.
 */
#include "ui/panel/ObstaclePanel.h"

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/IHasIcon.h"
#include "data/block/Obstacle.h"
#include "data/meta/MapPreset.h"
#include "log/Me.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "platform/core/Log.h"
#include "platform/display/Button.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/panel/ItemLogPanel.h"

namespace orvo {

std::shared_ptr<ObstaclePanel> ObstaclePanel::make(int pw, int ph, const std::shared_ptr<BlockView>& blockView) {
    const auto obstacle = blockView ? std::dynamic_pointer_cast<Obstacle>(blockView->block()) : nullptr;
    if (!obstacle) return nullptr;
    // The constructor dereferences its cost without a check, so an empty list or a null first row
    // has to be turned away here.
    if (obstacle->costs().empty() || !obstacle->costs().front()) {
        platform::logError("obstacle preset " + blockView->hasBlockKey() + " (" + obstacle->key() +
                           ") has no cost rows: it cannot be cleared, and no panel opens");
        return nullptr;
    }
    return std::make_shared<ObstaclePanel>(pw, ph, blockView, obstacle->costs().front());
}

ObstaclePanel::ObstaclePanel(int pw, int ph, const std::shared_ptr<BlockView>& blockView, IDataQtyPtr cost)
    : BlockViewPanel(blockView, pw, ph), cost_(std::move(cost)) {
    const Me* me = SuperManager::me();
    itemLogPanel_ = std::make_shared<ItemLogPanel>(COUNTER_WIDTH, COUNTER_HEIGHT, cost_,
                                                   me ? me->findDataLog(cost_->key()) : nullptr);
    // Data without an icon yields a null tool, and the button is then created with a null icon.
    const auto tool = std::dynamic_pointer_cast<IHasIcon>(DataManager::current().getDataByKey(cost_->key()));
    toolBtn_ = DisplayObjectHelper().createIconButton(tool ? tool->icon().get() : nullptr);
    toolBtn_->setPosition(TOOL_X, TOOL_Y);
    itemLogPanel_->setPosition(toolBtn_->width() / 2, toolBtn_->height());
    toolBtn_->content().addChild(itemLogPanel_);
    addChild(toolBtn_);
    // Built before any shared pointer holds the panel: the button checks the panel's lifetime instead.
    EventManager::current().addButtonTriggerEvent(*toolBtn_, lifetime_.guard([this](platform::Event&) { onTool(); }));
}

// Clearing closes the panel: it is kept alive until the step has run.
void ObstaclePanel::onTool() {
    const auto self = shared_from_this();
    const auto view = blockView();
    const auto preset = view ? std::dynamic_pointer_cast<MapPreset>(view->hasBlock()) : nullptr;
    Me* me = SuperManager::me();
    MapView* map = mapView();
    // All tests come before the first change, so a press that fails any of them leaves the record,
    // the tools and the view as they were.
    if (!preset || !me || !map || !canPay(*me, cost_->key(), cost_->qty())) return;
    SuperManager::gameFrame().removeMapPreset(preset);
    me->costItem(cost_->key(), cost_->qty());
    // Taking the view off the map closes its panels, this one among them.
    map->removeBlockView(view);
    // A panel already detached by the removal has no parent, so this closes only one that is still
    // attached.
    if (parent()) close();
}

}  // namespace orvo
