#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/IDataQty.h"
#include "data/tutorial/TutorialStep.h"
#include "map/GridPoint.h"
#include "map/GridRect.h"
#include "map/MapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"
#include "tutorial/StepSession.h"

namespace platform {
class DisplayObjectContainer;
class Scheduler;
}

namespace orvo {

class AStarNode;
class AnimalView;
class BlockView;
class DataManager;
class FruitTreeView;
class GameManager;
class GNBContainer;
class IHasCommander;
class MapView;
class MapViewContainer;
class Me;
class Panel;
class ShopGuestLog;
class Ticker;
class TutorialManager;
class UIManager;
class Window;
class WindowManager;

// The base of every tutorial step, and the step of every row without a script of its own: a plain
// dialogue step that shows the row's words and completes.
//
// The runner calls the hooks in this order for each start of the row:
//   1. beforeShowWords(handOn): stage the scene, then call handOn exactly once (the words appear).
//      A step may instead complete, or go to another row, without calling it.
//   2. afterShowWords(): 0.05 s after the words have closed; set the player's task.
//   3. complete(): end the step; an override resets its own flags, then calls the base.
//
// A step script ("TF_" and the row's id) derives from TFunc, overrides the hooks it needs and is
// registered in StepRegistry.cpp. It keeps no timers and no state beyond its own object: it waits
// only through the waiters below, which are one-shot and belong to the step's run. When the row
// completes, or another row replaces it, every waiter, delayed call and guarded callback of the
// step is dropped, so a late event never acts on the row that runs then. A row left through the
// step's own goTo keeps its object (and so its fields) for its next start; set fields afresh in
// beforeShowWords.
//
// What a step works on may be missing when its hook runs (after a restart in the middle of a chain,
// say): a step never waits for what is not there. In beforeShowWords it hands on to the words at
// once, in afterShowWords it completes at once. The actors follow the same rule for walks that
// cannot be made.
class TFunc : public TutorialStep {
public:
    using CompFunc = std::function<void()>;
    using Route = std::vector<AStarNode*>;
    using WindowTest = std::function<bool(const Window&)>;
    using PanelTest = std::function<bool(const Panel&)>;

    // The camera's scale ratio for a close view of the farm.
    static constexpr double TARGET_SCALE = 1.25;
    // The main road; the actors' entry cells are offsets from its left column and top row.
    static constexpr GridRect ROAD = MapData::PASTURE_MAIN_ROAD;
    // The actors' entry: from (road.x + 1, road.y + 12) to (road.x + 5, road.y + 1) for villagers and
    // (road.x + 7, road.y + 1) for pets; the camera aims 4 (villagers) or 6 (pets) cells further on x.
    static constexpr GridPoint ENTRY_FROM{ROAD.x + 1, ROAD.y + 12};
    static constexpr GridPoint NPC_ENTRY_TO{ROAD.x + 5, ROAD.y + 1};
    static constexpr GridPoint PET_ENTRY_TO{ROAD.x + 7, ROAD.y + 1};
    static constexpr int NPC_CAMERA_AHEAD = 4;
    static constexpr int PET_CAMERA_AHEAD = 6;
    // moveNpc walks at most this many cells of its route, at this time scale, and the camera looks at
    // the goal lifted by this much.
    static constexpr std::size_t MOVE_NPC_MAX_CELLS = 30;
    static constexpr double MOVE_NPC_TIME_SCALE = 1.5;
    static constexpr double MOVE_NPC_CAMERA_LIFT = 200;
    static constexpr double ACTOR_CAMERA_FACTOR = 8;
    // addShopGuest: the guest comes up the road from (road.x + 1, road.y + 16), returns in 10 game
    // seconds, and 4 s later the camera moves to the head of the queue (road.x, road.y + 3).
    static constexpr GridPoint SHOP_GUEST_FROM{ROAD.x + 1, ROAD.y + 16};
    static constexpr GridPoint SHOP_GUEST_QUEUE{ROAD.x, ROAD.y + 3};
    static constexpr std::int64_t SHOP_GUEST_START_DELAY = 10;
    static constexpr double SHOP_GUEST_CAMERA_DELAY = 4;
    static constexpr double SHOP_GUEST_CAMERA_FACTOR = 6;
    // addEventWhenPanelClosed calls on this long after the panel has gone.
    static constexpr double PANEL_CLOSED_DELAY = 0.25;

    // Steps are made with no arguments; the text some callers pass is not used.
    TFunc() = default;
    explicit TFunc(const std::string& /*unused*/) {}
    ~TFunc() override = default;

    // ---- Hooks ----
    virtual void beforeShowWords(CompFunc compFunc = {});
    virtual void afterShowWords();
    virtual void complete();

    // Whether the word window darkens the screen behind it; a step may set it in its constructor.
    bool openWordWindowWithBlack() const { return openWordWindowWithBlack_; }
    void setOpenWordWindowWithBlack(bool on) { openWordWindowWithBlack_ = on; }

    // The step is the runner's current one and has not ended: its waiters may act.
    bool isLive() const { return session_ && session_->isOpen(); }
    // The runner's generation of the step's present (or last) run; 0 before its first start.
    std::uint64_t generation() const { return session_ ? session_->generation() : 0; }
    // Waiters registered and not fired yet in the present run.
    std::size_t waitingCount() const { return session_ ? session_->waitingCount() : 0; }

protected:
    // ---- Shortcuts ----
    static Me& me();
    static platform::DisplayObjectContainer& main();
    static TutorialManager& tutorialManager();
    static WindowManager& windowManager();
    static DataManager& dataManager();
    static GameManager& gameManager();
    static UIManager& uiManager();
    static Ticker& ticker();
    static platform::DisplayObjectContainer& windowContainer();
    // Null when the game has none (yet).
    static GNBContainer* gnbContainer();
    static MapViewContainer* mapViewContainer();
    static MapView* mapView();

    // ---- Ending and repeating ----
    // Starts the row with that id again (a retry loop) without completing this step, which keeps
    // its object and flags for its next start. Nothing when the step is no longer live.
    void goTo(const std::string& tutorialID);

    // ---- Flags other parts own ----
    // Cost checks off while on. A step that switched them off has them switched on again when it
    // completes or another row replaces it (not when it goes to another row itself).
    void setSkipCostCheck(bool on);
    // Silo-space checks off while on; the end of the tutorial chain switches them on again.
    void setSkipGainCheck(bool on);

    // ---- Pointer ----
    // The one object the player may touch, with the tap arrow and the spotlight on it.
    void addTarget(const std::shared_ptr<platform::DisplayObject>& target);
    void removeTarget();

    // ---- Waiters (one-shot; each stops listening when its condition is met) ----
    // At the first "WindowManagerAdded" of such a window the pointer goes; at its first
    // "WindowManagerStart" (opened and started) compFunc runs.
    template <class W>
    void addEventOnWindowStart(CompFunc compFunc) { addEventOnWindowStart(isWindow<W>(), std::move(compFunc)); }
    void addEventOnWindowStart(WindowTest isWanted, CompFunc compFunc);
    // At the first "ready" from such a panel that reaches the root.
    template <class P>
    void addEventOnPanelReady(CompFunc compFunc) { addEventOnPanelReady(isPanel<P>(), std::move(compFunc)); }
    void addEventOnPanelReady(PanelTest isWanted, CompFunc compFunc);
    // At the first "WindowManagerStart" of such a window: the pointer goes, the window manager's
    // later listeners do not hear that notice, then compFunc.
    template <class W>
    void addReadyOrHasWindow(CompFunc compFunc) { addReadyOrHasWindow(isWindow<W>(), std::move(compFunc)); }
    void addReadyOrHasWindow(WindowTest isWanted, CompFunc compFunc);
    // At the first removal of such a window ("WindowManagerWindowRemoved").
    template <class W>
    void addEventOnWindowClosed(CompFunc compFunc) { addEventOnWindowClosed(isWindow<W>(), std::move(compFunc)); }
    void addEventOnWindowClosed(WindowTest isWanted, CompFunc compFunc);
    // That very window: the pointer goes when it asks to close, the step completes when the window
    // manager has removed it; other windows coming and going meanwhile change nothing.
    void addCompleteOnWindowClosed(const std::shared_ptr<Window>& window);
    // The step completes at the first removal of such a window.
    template <class W>
    void addCompleteOnWindowClassClosed() { addCompleteOnWindowClassClosed(isWindow<W>()); }
    void addCompleteOnWindowClassClosed(WindowTest isWanted);
    // When the panel leaves the stage: the pointer goes and compFunc runs 0.25 s later. Besides, at
    // the first drag of a tool out of a drag panel ("DragSymbolPanelDragStart" at the root) the
    // pointer goes and the root's later listeners do not hear that notice.
    void addEventWhenPanelClosed(const std::shared_ptr<platform::DisplayObject>& panel, CompFunc compFunc);
    // The view becomes the target with long-press moving off; at the player's tap on it
    // ("MapEventTypeBlockViewSelected" with the view) the map's later listeners do not hear of it,
    // the view cannot be tapped again, the pointer goes, long-press moving is back on, compFunc runs.
    // The map's own handling of the tap goes on as usual. Long-press moving is also back on when the
    // step ends before the tap.
    void addEventWhenBlockViewSelected(const std::shared_ptr<BlockView>& blockView, CompFunc compFunc = {});
    // At the first event of the type at the root, compFunc when given.
    void completeWhen(const std::string& type, CompFunc compFunc = {});
    // The general waiter the ones above are made of: the first event of the type on the target that
    // the match accepts (any, without one), then the action. Returns an id for stopWaiting.
    StepSession::WaiterId waitFor(const std::shared_ptr<platform::EventDispatcher>& target, const std::string& type,
                                  StepSession::Match match, StepSession::Action then);
    StepSession::WaiterId waitForWindowManager(const std::string& type, StepSession::Match match,
                                               StepSession::Action then);
    void stopWaiting(StepSession::WaiterId id);
    // call, seconds later on the game's scheduler, while the step is live.
    void delayCall(double seconds, CompFunc call);
    // call wrapped so that it runs only while the step is live: for callbacks given to other parts.
    CompFunc guarded(CompFunc call) const;

    // ---- Finders ----
    // The topmost window of the class on the window layer, the topmost panel of the class on the
    // map's panel layer; null when there is none.
    template <class W>
    std::shared_ptr<W> getWindowByClass() const { return std::dynamic_pointer_cast<W>(topWindow(isWindow<W>())); }
    template <class P>
    std::shared_ptr<P> getPanelByClass() const { return std::dynamic_pointer_cast<P>(topPanel(isPanel<P>())); }
    // Back of the map to front (increasing depth, and within one depth in the order added): the
    // first animal of the key whose record has given fewer than totalQty products in its life; the
    // first hungry one; the first fruit tree of any kind with fruit (the key does not narrow it).
    std::shared_ptr<AnimalView> findGatherAnimalView(const std::string& animalKey, std::int64_t totalQty) const;
    std::shared_ptr<AnimalView> findHungryAnimalView(const std::string& animalKey) const;
    std::shared_ptr<FruitTreeView> findGatherFruitTreeView(const std::string& fruitTreeKey) const;
    // The front-most map view of the block key, or of the record (a preset or the player's record)
    // key, as the view class; null without a map or such a view.
    template <class V = BlockView>
    static std::shared_ptr<V> findViewByBlockKey(const std::string& blockKey) {
        return std::dynamic_pointer_cast<V>(viewByBlockKey(blockKey));
    }
    template <class V = BlockView>
    static std::shared_ptr<V> findViewByHasBlockKey(const std::string& hasBlockKey) {
        return std::dynamic_pointer_cast<V>(viewByHasBlockKey(hasBlockKey));
    }

    // ---- Actors ----
    // Walks the villager of that block key to the cell over at most the last 30 cells of its route,
    // at time scale 1.5, and zooms to the cell lifted by 200 at 1.25 (factor 8); compFunc on arrival.
    void moveNpc(const std::string& npcKey, int gridX, int gridY, CompFunc compFunc);
    // Brings a villager of that definition up the main road (offsets added to the entry cells),
    // with the player's record of it attached when there is one; compFunc on arrival.
    void enterNpc(const std::string& npcKey, double speed, CompFunc compFunc,
                  std::optional<GridPoint> addedFrom = {}, std::optional<GridPoint> addedTo = {});
    // The same for a pet of that definition; its animation speed is back to 1 on arrival.
    void enterPet(const std::string& petKey, double speed, CompFunc compFunc,
                  std::optional<GridPoint> addedFrom = {}, std::optional<GridPoint> addedTo = {});
    // The map's entry route: along y first, then along x, the corner once.
    Route findEnterNodes(int fromGridX, int fromGridY, int toGridX, int toGridY) const;
    // A scripted shop guest of the ShopGuest row with that id, ordering costs for gains; compFunc once
    // it stands in the queue with its order shown. Returns its record (null without that row).
    std::shared_ptr<ShopGuestLog> addShopGuest(const DataQtyList& costs, const DataQtyList& gains, int shopGuestID,
                                               CompFunc compFunc);
    // Walks the walker along the route at the time scale; compFunc on arrival. A route of fewer than
    // two cells is no walk: compFunc runs at once, as on arrival.
    void walk(IHasCommander& walker, const Route& route, double timeScale, CompFunc compFunc);

    // ---- Camera ----
    // The map point to the screen's centre at the scale ratio; the move takes factor x distance /
    // 1000 s, held between 0.2 and 2 s (0.03 s for factor 0). compFunc on arrival, while live.
    void zoomTo(const platform::Point& mapPoint, double scaleRatio, double factor, CompFunc compFunc = {});
    void zoomToCell(int gridX, int gridY, double scaleRatio, double factor, CompFunc compFunc = {});
    // A cell's point on the map.
    static platform::Point cellPoint(int gridX, int gridY);

    template <class W>
    static WindowTest isWindow() {
        return [](const Window& window) { return dynamic_cast<const W*>(&window) != nullptr; };
    }
    template <class P>
    static PanelTest isPanel() {
        return [](const Panel& panel) { return dynamic_cast<const P*>(&panel) != nullptr; };
    }

private:
    friend class TutorialManager;

    // The runner's side: a start opens a new run; the row's completion or its replacement ends it.
    void begin(std::uint64_t generation);
    // byOwnGoTo keeps the flags the step set; any end drops the waiters and switches long-press
    // moving back on if a waiter had switched it off.
    void end(bool byOwnGoTo);
    // The hand-on the runner gives beforeShowWords: once, while live.
    CompFunc handOn(CompFunc showWords);

    static std::shared_ptr<BlockView> viewByBlockKey(const std::string& blockKey);
    static std::shared_ptr<BlockView> viewByHasBlockKey(const std::string& hasBlockKey);
    std::shared_ptr<Window> topWindow(const WindowTest& isWanted) const;
    std::shared_ptr<Panel> topPanel(const PanelTest& isWanted) const;
    static const Window* windowIn(const platform::Event& event);
    // Accepts the window manager's notices about a window that passes the test.
    static StepSession::Match windowMatch(WindowTest isWanted);
    // The views of the key from the back of the map to the front.
    static std::vector<std::shared_ptr<BlockView>> backToFront(std::vector<std::shared_ptr<BlockView>> frontToBack);
    void enterAlongRoad(const std::string& key, double speed, GridPoint from, GridPoint to, GridPoint cameraCell,
                        const std::function<void(BlockView&)>& prepare, CompFunc onArrival);
    static GridPoint offset(GridPoint cell, const std::optional<GridPoint>& by);

    bool openWordWindowWithBlack_ = true;
    std::unique_ptr<StepSession> session_;
    // Flags the step switched on other parts' behalf, put back when it ends.
    bool switchedCostCheckOff_ = false;
    bool switchedMovingOff_ = false;
};

}  // namespace orvo
