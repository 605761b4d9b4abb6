/*
 * Carries one view from being lifted to a new cell, back to its old one, or off the map. lift
 * frees the cells and calls enter, which opens the panel; drag moves the view while a touch holds
 * it; then one of the panel's functions settles the view, its record and the HUD. Move mode itself
 * ends separately, in finish, when the panel is removed. The views are held weakly, so one that
 * has gone meanwhile is passed over.
 */
#include "map/MoveMode.h"

#include "app/SuperManager.h"
#include "data/meta/MapPreset.h"
#include "eventType/MapViewEventType.h"
#include "log/Me.h"
#include "log/Player.h"
#include "log/object/MapLog.h"
#include "map/BlockViewContainerStack.h"
#include "map/IMapPresetAdmin.h"
#include "map/MapData.h"
#include "map/MapView.h"
#include "map/blockView/AnimatableArmatureBodyBlockView.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "ui/panel/MovingPanel.h"

namespace orvo {
namespace {

// The footprint of a view in move mode, apart from the black one a turn draws.
constexpr std::uint32_t MOVING_FOOTPRINT_COLOR = 0xFFFFFF;

// Without a game frame this counts as an ordinary run; hasGameFrame is asked first so that
// gameFrame() is reached only when there is one.
bool developerRun() { return SuperManager::hasGameFrame() && SuperManager::gameFrame().isDeveloperRun(); }

// A view of a kind without an armature animation is left alone, so callers need not check the
// kind.
void setAnimating(BlockView& view, bool animating) {
    auto* animatable = dynamic_cast<AnimatableArmatureBodyBlockView*>(&view);
    if (!animatable) return;
    if (animating) {
        animatable->playAni();
    } else {
        animatable->stopAni();
    }
}

}  // namespace

// The old panel has to be closed before the new view is stored: its removal runs finish, which
// resets both view pointers and would otherwise wipe the new ones.
std::shared_ptr<MovingPanel> MoveMode::enter(const std::shared_ptr<BlockView>& view, OkFunc okFunc,
                                             CancelFunc cancelFunc) {
    if (const auto open = map_.movingPanel()) {
        const MovingPanel* openPanel = open.get();
        open->removeFromParent(true);
        // A panel that never reached the stage has not ended its move mode by leaving it.
        if (panel_ == openPanel) finish(openPanel);
    }
    movingView_ = view;
    draggedView_ = view;
    // The lock comes before the view's own setTouchable(true) below; in the other order it would
    // cover the lifted view too.
    map_.setChildrenTouchable(false);
    view->addBottom(MOVING_FOOTPRINT_COLOR);
    view->setTouchable(true);
    auto panel = std::make_shared<MovingPanel>(view, std::move(okFunc), std::move(cancelFunc), developerRun());
    panel_ = panel.get();
    // The panel is captured as a bare pointer that finish only compares. A shared pointer here
    // would make the panel own itself through its own callback.
    panel->setOnRemoved(lifetime_.guard([this, id = panel.get()] { finish(id); }));
    map_.setMovingPanel(panel);
    map_.addPanel(panel);
    panel->setTouchable(true);
    map_.panelContainer().setTouchable(true);
    return panel;
}

// A call for a panel that has already been replaced fails this comparison and leaves the newer
// move mode running. Since panel_ is cleared at once, a second call for the same panel does
// nothing either.
void MoveMode::finish(const MovingPanel* panel) {
    if (panel != panel_) return;
    panel_ = nullptr;
    movingView_.reset();
    draggedView_.reset();
    map_.setChildrenTouchable(true);
    if (map_.movingPanel().get() == panel) map_.setMovingPanel(nullptr);
    map_.showAllChildrenAlphaTrue();
}

void MoveMode::lift(const std::shared_ptr<BlockView>& view) {
    if (!view) return;
    map_.setChildrenTouchable(false);
    setHudVisible(false);
    map_.releaseFootprint(*view);
    setAnimating(*view, false);
    // Copied now because the view may be turned while it is lifted: lifted at 1 and turned to -1,
    // it still gets 1 back on cancel.
    const int liftedFacing = view->dirX();
    const std::weak_ptr<BlockView> weakView = view;
    const auto panel = enter(
        view,
        lifetime_.guard([this, weakView](const platform::Point&) {
            if (const auto lifted = weakView.lock()) putDown(lifted);
        }),
        lifetime_.guard([this, weakView, liftedFacing] {
            if (const auto lifted = weakView.lock()) putBack(lifted, liftedFacing);
        }));
    // enter sets no remove function, so this one belongs to lifted views; a caller that enters
    // directly has to set its own.
    panel->setRemoveFunc(lifetime_.guard([this, weakView] {
        if (const auto lifted = weakView.lock()) throwAway(lifted);
    }));
    // Sent last, so that listeners already find active() true and movingView() set.
    map_.dispatchEventWith(MapViewEventType::START_DRAG, false, view);
}

// Subtracting the grab offset keeps the held point under the finger: a touch at (300, 200) with
// the offset (20, 10) looks up the cell of (280, 190).
void MoveMode::drag(const platform::Point& touchInScene) {
    const auto view = draggedView();
    if (!view) return;
    const platform::Point grid = map_.mapData().viewToGridMatrix().transformPoint(touchInScene - grabOffset_);
    // int() cuts toward zero: grid x -0.4 is cell 0.
    const int gridX = int(grid.x);
    const int gridY = int(grid.y);
    // Going from grid (4.2, 7.9) to (4.8, 7.1) stays in cell (4, 7) and stops here; (5.1, 7.1)
    // gives (5, 7) and moves the view.
    if (gridX == view->gridX() && gridY == view->gridY()) return;
    map_.viewStack().addBlockViewGrid(view, gridX, gridY);
    if (const auto panel = map_.movingPanel()) panel->stickAndResize();
}

// The view's current cell, set by the last drag, becomes the final one. A record that is neither a
// preset nor a map log is not written.
void MoveMode::putDown(const std::shared_ptr<BlockView>& view) {
    view->removeBottom();
    map_.addBlockView(view, view->gridX(), view->gridY(), true);
    setAnimating(*view, true);
    const auto& record = view->hasBlock();
    if (const auto preset = std::dynamic_pointer_cast<MapPreset>(record)) {
        if (administratorRun()) {
            preset->setGridX(view->gridX());
            preset->setGridY(view->gridY());
            preset->setDirX(view->dirX());
            if (const auto admin = presetAdmin_.lock()) {
                admin->updatePreset(preset);
            } else {
                platform::logWarning("move mode: no developer tool takes the moved preset " + preset->key());
            }
        }
    } else if (std::dynamic_pointer_cast<MapLog>(record)) {
        map_.updateHasBlockGridPosition(record, view->gridX(), view->gridY(), view->dirX());
    }
    setHudVisible(true);
    // A touch that is still down can no longer drag the placed view, as drag returns without one.
    // movingView_ stays set until the panel leaves.
    draggedView_.reset();
}

void MoveMode::putBack(const std::shared_ptr<BlockView>& view, int liftedFacing) {
    view->removeBottom();
    // The facing shows as a mirrored scale, so a changed one needs applyScale to become visible.
    if (view->dirX() != liftedFacing) {
        view->setDirX(liftedFacing);
        view->applyScale();
    }
    // Dragging changes the view's cell, not its record. Lifted from (4, 7) and dragged to (9, 2),
    // a view starts here with (9, 2) and gets (4, 7) from its record.
    int gridX = view->gridX();
    int gridY = view->gridY();
    // A pet's record has no cell: the pet stays where it was dragged.
    if (const auto* position = dynamic_cast<const IHasGridPosition*>(view->hasBlock().get())) {
        gridX = position->gridX();
        gridY = position->gridY();
    }
    map_.addBlockView(view, gridX, gridY, true);
    setAnimating(*view, true);
    setHudVisible(true);
}

// The record is dealt with before the view leaves the map. A preset never reaches the map logger,
// even when the run may not change presets.
void MoveMode::throwAway(const std::shared_ptr<BlockView>& view) {
    view->removeBottom();
    const auto& record = view->hasBlock();
    if (const auto preset = std::dynamic_pointer_cast<MapPreset>(record)) {
        if (administratorRun()) {
            if (const auto admin = presetAdmin_.lock()) {
                admin->removePreset(preset);
            } else {
                platform::logWarning("move mode: no developer tool takes the removed preset " + preset->key());
            }
        }
    } else {
        forgetMapLog(record);
    }
    map_.removeBlockView(view);
    setHudVisible(true);
}

// The logger must hold this very object: another record under the same key stays. A null record,
// one of another kind or a map without a player ends here too.
void MoveMode::forgetMapLog(const std::shared_ptr<IHasBlock>& record) {
    const auto mapLog = std::dynamic_pointer_cast<MapLog>(record);
    Player* player = map_.player();
    if (!mapLog || !player || player->mapLogger().find(mapLog->key()) != mapLog) return;
    player->mapLogger().remove(mapLog);
}

bool MoveMode::administratorRun() const {
    if (!developerRun()) return false;
    const Me* me = SuperManager::gameFrame().me();
    return me && me->isAdmin();
}

// Without a game frame or a HUD nothing happens, and the move goes on as usual.
void MoveMode::setHudVisible(bool visible) {
    if (!SuperManager::hasGameFrame()) return;
    if (IGnbContainer* hud = SuperManager::gameFrame().gnbContainer()) hud->display().setVisible(visible);
}

}  // namespace orvo
