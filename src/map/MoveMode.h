#pragma once

#include <functional>
#include <memory>

#include "helper/LifetimeToken.h"
#include "platform/display/Point.h"

namespace orvo {

class BlockView;
class IHasBlock;
class IMapPresetAdmin;
class MapView;
class MovingPanel;

// The scene's move mode: one view lifted under a moving panel, every other view untouchable, the
// lifted view following the finger cell by cell. Entered by a long press on a placed object, by
// the move button of an object's detail bar and by the placing of a bought block; it ends when the
// moving panel leaves the stage, whichever button closed it.
//
// Lifting a placed view (lift) brings its own ok, cancel and remove:
// - ok puts the view down on its new cell and journals its map record's cell and facing;
// - cancel puts it back on its record's cell with the facing it had when lifted;
// - remove takes it off the map for good: its map record leaves the player's map logger,
//   announced, so that the removal lasts beyond the next start.
// A map preset changes on the game server only in a developer run with the administrator switch
// on (through the preset admin the developer tools connect); otherwise only the map changes, and
// the preset stands at its defined cell again when the farm is next built.
//
// The scene owns it; the functions it hands to the panel check its lifetime.
class MoveMode {
public:
    using OkFunc = std::function<void(const platform::Point&)>;
    using CancelFunc = std::function<void()>;

    explicit MoveMode(MapView& mapView) : map_(mapView) {}
    MoveMode(const MoveMode&) = delete;
    MoveMode& operator=(const MoveMode&) = delete;

    bool active() const { return !movingView_.expired(); }
    std::shared_ptr<BlockView> movingView() const { return movingView_.lock(); }
    // The view the current touch drags: the moving view while a finger holds it, else none.
    std::shared_ptr<BlockView> draggedView() const { return draggedView_.lock(); }
    void setDraggedView(const std::shared_ptr<BlockView>& view) { draggedView_ = view; }
    // Where the finger holds the view, in the view's own coordinates.
    void setGrabOffset(const platform::Point& offset) { grabOffset_ = offset; }
    void setPresetAdmin(std::weak_ptr<IMapPresetAdmin> admin) { presetAdmin_ = std::move(admin); }

    // Puts the view into move mode under a new moving panel with the caller's functions; a panel
    // still open is closed first, which ends its move mode.
    std::shared_ptr<MovingPanel> enter(const std::shared_ptr<BlockView>& view, OkFunc okFunc, CancelFunc cancelFunc);
    // Lifts a placed view off its cells: the HUD hides, the footprint is free and walkable, an
    // animation stops, and move mode begins with the save, cancel and remove above.
    void lift(const std::shared_ptr<BlockView>& view);
    // Moves the dragged view to the cell under the finger (a point of the scene), each coordinate
    // cut toward zero; nothing while the finger stays within the view's cell.
    void drag(const platform::Point& touchInScene);

private:
    // Move mode ends: no moving view, every view touchable and opaque again.
    void finish(const MovingPanel* panel);
    void putDown(const std::shared_ptr<BlockView>& view);
    void putBack(const std::shared_ptr<BlockView>& view, int liftedFacing);
    void throwAway(const std::shared_ptr<BlockView>& view);
    // The record leaves the shown player's map logger when that logger holds it.
    void forgetMapLog(const std::shared_ptr<IHasBlock>& record);
    // A developer run with the administrator switch on: presets may change on the game server.
    bool administratorRun() const;
    void setHudVisible(bool visible);

    MapView& map_;
    std::weak_ptr<BlockView> movingView_;
    std::weak_ptr<BlockView> draggedView_;
    // The panel move mode was entered with (identity only): only its leaving ends move mode.
    const MovingPanel* panel_ = nullptr;
    platform::Point grabOffset_;
    std::weak_ptr<IMapPresetAdmin> presetAdmin_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
