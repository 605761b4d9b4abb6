/*
 * Turns touches on the tool holder into strokes. The tracker's callbacks pass through one route,
 * which drops them while tracking_ is off, and reach the began, start-moved, moved and ended
 * steps. The first records touched_, the second promotes it to dragged_, and each later move
 * places the tool and calls checkHit, where a subclass can set hit_ through isArmed. The end step
 * reads hit_ to choose between closing and putting the tools back. addedToStage makes the holder,
 * so a subclass must let it run before adding tools.
 */
#include "ui/panel/DragSymbolPanel.h"

#include <utility>

#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "toolkit/display/TouchManager.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo {

DragSymbolPanel::DragSymbolPanel(int pw, int ph, const std::shared_ptr<BlockView>& blockView)
    : Panel(pw, ph), blockView_(blockView) {}

DragSymbolPanel::~DragSymbolPanel() = default;

const std::array<platform::Point, DragSymbolPanel::SLOT_COUNT>& DragSymbolPanel::positions() {
    static const std::array<platform::Point, SLOT_COUNT> slots{
        {{-100, -70}, {-180, 30}, {-280, -90}, {-200, -210}, {-360, 30}}};
    return slots;
}

platform::Point DragSymbolPanel::toolHome(std::size_t slot) {
    // Slot 0 at (-100, -70) gives a home of (-120, -130); at() throws for a slot past the last.
    return positions().at(slot) + platform::Point{TOOL_DX, TOOL_DY};
}

std::shared_ptr<NewDragSymbol> DragSymbolPanel::getSymbolByIdx(int idx) const {
    if (!symbolHolder_ || idx < 0 || idx >= symbolHolder_->numChildren()) return nullptr;
    return std::dynamic_pointer_cast<NewDragSymbol>(symbolHolder_->getChildAt(idx));
}

void DragSymbolPanel::addedToStage() {
    // Coming back to the stage starts from an empty holder, so the tools of an earlier showing are
    // dropped and have to be added again.
    if (symbolHolder_) symbolHolder_->removeFromParent(true);
    symbolHolder_ = std::make_shared<platform::Sprite>();
    addChildAt(symbolHolder_, 0);
    page_ = totalPage_ = 1;
    touched_.reset();
    dragged_.reset();
    hit_ = false;
    strokeUnderWay_ = false;
    trackTouches();
}

// The tracker is kept until the pop-over is destroyed or comes back: the pop-over may leave the
// stage from inside one of its callbacks (closing at a stroke's end), which must not destroy it.
void DragSymbolPanel::removedFromStage() {
    tracking_ = false;
    touched_.reset();
    dragged_.reset();
    // The flag is cleared before the event goes out, so a listener that causes another removal
    // cannot have the same stroke's end announced twice.
    if (std::exchange(strokeUnderWay_, false)) dispatchEventWith(TOUCH_ENDED, true);
}

void DragSymbolPanel::trackTouches() {
    // The panel owns the tracker and the tracker owns these callbacks, so a strong pointer here
    // would form a cycle and keep the panel alive for good. The lock inside holds the panel only
    // for the length of one step, which also covers a step that closes it.
    const std::weak_ptr<platform::DisplayObject> weakSelf = weak_from_this();
    const auto route = [weakSelf](void (DragSymbolPanel::*step)()) {
        return [weakSelf, step](platform::TouchEvent&) {
            const auto self = std::static_pointer_cast<DragSymbolPanel>(weakSelf.lock());
            if (self && self->tracking_) ((*self).*step)();
        };
    };
    touchManager_ = std::make_unique<TouchManager>(symbolHolder_, -1, route(&DragSymbolPanel::onTouchBegan),
                                                   route(&DragSymbolPanel::onTouchMoved),
                                                   route(&DragSymbolPanel::onTouchEnded),
                                                   route(&DragSymbolPanel::onTouchStartMoved));
    tracking_ = true;
}

NewDragSymbol* DragSymbolPanel::toolUnderTouch() const {
    return touchManager_ ? touchManager_->getAncesstorOfTouchTargetByClass<NewDragSymbol>() : nullptr;
}

void DragSymbolPanel::onTouchBegan() {
    strokeUnderWay_ = true;
    hit_ = false;
    NewDragSymbol* tool = toolUnderTouch();
    // A touch on the holder that meets no tool leaves touched_ empty: it announces no TOUCH_BEGAN
    // and cannot become a drag, yet its end still runs touchEnded.
    touched_ = tool ? std::static_pointer_cast<NewDragSymbol>(tool->shared_from_this()) : nullptr;
    if (!touched_) return;
    touched_->showTouchBegan();
    dispatchEventWith(TOUCH_BEGAN, true);
}

// A touch that never passes the threshold is a tap and drags nothing.
void DragSymbolPanel::onTouchStartMoved() {
    // Needs the finger to be still over the tool it landed on, and a drag under way is not started
    // again.
    if (!touched_ || dragged_ || toolUnderTouch() != touched_.get()) return;
    // hideAll hides the touched tool as well, so it has to be made visible again afterwards.
    hideAll();
    dragged_ = touched_;
    dragged_->setVisible(true);
    dragged_->showTouchStartMoved();
    dispatchEventWith(DRAG_START, true);
}

void DragSymbolPanel::onTouchMoved() {
    if (!dragged_) return;
    // The position is taken in the holder's own coordinates because the tool is the holder's
    // child. The tool moves first, so checkHit sees it where the finger now is.
    const platform::Point local = touchManager_->getLocalTouchLocation(symbolHolder_.get());
    dragged_->setPosition(local.x - FINGER_GRAB, local.y - FINGER_GRAB);
    checkHit();
}

void DragSymbolPanel::onTouchEnded() {
    // Cleared before touchEnded, which may close the panel: removedFromStage then finds no stroke
    // under way and does not send a second TOUCH_ENDED.
    strokeUnderWay_ = false;
    touchEnded();
}

void DragSymbolPanel::touchEnded() {
    if (touched_) touched_->showTouchEnded();
    // Both are let go before the event, so its listeners already find no dragged tool. A tap
    // normally ends with hit_ false, as checkHit runs only during a drag, and so goes on to
    // showAll.
    touched_.reset();
    dragged_.reset();
    dispatchEventWith(TOUCH_ENDED, true);
    if (hit_) {
        close();
    } else {
        showAll();
    }
}

void DragSymbolPanel::showAll() {
    if (!symbolHolder_) return;
    for (const auto& child : symbolHolder_->children()) {
        child->setVisible(true);
        // Children that are not tools become visible too but keep their place.
        if (auto tool = std::dynamic_pointer_cast<NewDragSymbol>(child)) tool->moveOriginPosition();
    }
}

void DragSymbolPanel::hideAll() {
    if (!symbolHolder_) return;
    for (const auto& child : symbolHolder_->children()) child->setVisible(false);
}

MapView* DragSymbolPanel::mapView() const {
    for (platform::DisplayObject* node = parent(); node; node = node->parent()) {
        if (auto* map = dynamic_cast<MapView*>(node)) return map;
    }
    return nullptr;
}

platform::Point DragSymbolPanel::fingerOnMap() const {
    const MapView* map = mapView();
    if (!map || !touchManager_) return {};
    // Converted from global to map coordinates, so that the result can be compared directly with
    // the x and y of the views.
    return map->globalToLocal(touchManager_->globalLocation());
}

platform::Point DragSymbolPanel::anchorOf(const BlockView& view) { return {view.x(), view.y()}; }

bool DragSymbolPanel::isArmed(bool overOwnObject) {
    // Testing the flag before setting it is what delays the first action: the move that sets it
    // still returns false. Once set, it stays for the rest of the stroke, wherever the finger
    // goes.
    if (hit_) return true;
    if (overOwnObject) hit_ = true;
    return false;
}

void DragSymbolPanel::addTool(const std::shared_ptr<NewDragSymbol>& tool) {
    symbolHolder_->addChild(tool);
    tool->moveOriginPosition();
}

}  // namespace orvo
