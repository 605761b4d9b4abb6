/*
 * Supplies what tutorial steps are built from: pointers on targets, one-shot waits on windows,
 * panels and map views, lookups on the map, walks, entrances and camera moves. begin() opens a
 * StepSession, and waits, delays and callbacks handed to walks or the camera go through it, so
 * that end() can cut them off together. Most helpers take a compFunc that carries the step onward;
 * when a walk, entrance or camera move cannot happen, it is called at once so the step does not
 * stall. Two switches set outside the session, block moving and the cost check, are remembered in
 * members so that end() can put them back.
 */
#include "tutorial/TFunc.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/ITickable.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/block/ShopGuest.h"
#include "event/MapEventType.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/AnimalLog.h"
#include "log/object/FruitTreeLog.h"
#include "log/object/ShopGuestLog.h"
#include "manager/TutorialManager.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/IHasCommander.h"
#include "map/manager/MapFinder.h"
#include "map/manager/ShopGuestManager.h"
#include "platform/core/Log.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/panel/DragSymbolPanel.h"
#include "ui/window/Panel.h"
#include "ui/window/Window.h"

namespace orvo {
namespace {

constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

// Lets callers leave the callback out: calling an empty std::function would throw
// std::bad_function_call.
void callNow(const TFunc::CompFunc& compFunc) {
    if (compFunc) compFunc();
}

}  // namespace

// ---- Hooks ----

void TFunc::beforeShowWords(CompFunc compFunc) { callNow(compFunc); }

// By default a step has nothing to wait for after its words, so it completes here.
void TFunc::afterShowWords() { complete(); }

// A call that arrives when the step is no longer live is dropped; otherwise it would complete
// whichever row the manager is running by then.
void TFunc::complete() {
    if (isLive()) tutorialManager().complete();
}

// ---- The runner's side ----

void TFunc::begin(std::uint64_t generation) { session_ = std::make_unique<StepSession>(generation); }

// The session closes first, so no waiter or guarded callback can run while the switches are put
// back. Each switch is restored only if this step still has it marked as changed, which leaves
// settings made elsewhere alone.
void TFunc::end(bool byOwnGoTo) {
    if (session_) session_->close();
    if (switchedMovingOff_) {
        if (MapView* map = mapView()) map->useMovingBlockView = true;
        switchedMovingOff_ = false;
    }
    // When the step ends through its own goTo, skipCostCheck stays as it is and carries over to
    // the row jumped to. On any other ending it is turned off here.
    if (switchedCostCheckOff_ && !byOwnGoTo) {
        if (Me* player = SuperManager::me()) player->skipCostCheck = false;
        switchedCostCheckOff_ = false;
    }
}

// The returned callback runs showWords at most once. The flag is shared because std::function may
// be copied, and every copy has to see the same state. It is set before showWords runs, so a call
// made from inside showWords is ignored too.
TFunc::CompFunc TFunc::handOn(CompFunc showWords) {
    auto called = std::make_shared<bool>(false);
    return guarded([called, showWords = std::move(showWords)] {
        if (*called) {
            platform::logWarning("a tutorial step handed on to its words twice; the second time is ignored");
            return;
        }
        *called = true;
        showWords();
    });
}

// ---- Shortcuts ----

Me& TFunc::me() { return gameManager().localPlayer(); }
platform::DisplayObjectContainer& TFunc::main() { return SuperManager::gameFrame().main(); }
TutorialManager& TFunc::tutorialManager() { return SuperManager::tutorialManager(); }
WindowManager& TFunc::windowManager() { return SuperManager::windowManager(); }
DataManager& TFunc::dataManager() { return DataManager::current(); }
GameManager& TFunc::gameManager() { return SuperManager::gameManager(); }
UIManager& TFunc::uiManager() { return SuperManager::uiManager(); }
Ticker& TFunc::ticker() { return SuperManager::ticker(); }
platform::DisplayObjectContainer& TFunc::windowContainer() { return SuperManager::gameFrame().windowContainer(); }
GNBContainer* TFunc::gnbContainer() { return gameManager().gnbContainer(); }
// This and mapView() can give null, so the helpers below test the result before using it.
MapViewContainer* TFunc::mapViewContainer() { return gameManager().mapViewContainer(); }
MapView* TFunc::mapView() { return gameManager().mapView(); }

// ---- Ending, repeating and flags ----

void TFunc::goTo(const std::string& tutorialID) {
    if (isLive()) tutorialManager().goTo(tutorialID);
}

// The member records that this step turned the check off, which is what end() goes by. Passing
// false clears the record, and end() then leaves the player's flag alone.
void TFunc::setSkipCostCheck(bool on) {
    me().skipCostCheck = on;
    switchedCostCheckOff_ = on;
}

// Not recorded the way setSkipCostCheck is: end() does not reset it, so the value outlasts the
// step until something sets it again.
void TFunc::setSkipGainCheck(bool on) { me().skipGainCheck = on; }

// ---- Pointer ----

void TFunc::addTarget(const std::shared_ptr<platform::DisplayObject>& target) {
    // Tested so that a late callback cannot put a pointer on the screen for a step that is over.
    if (isLive()) tutorialManager().addTapTarget(target);
}

void TFunc::removeTarget() { tutorialManager().removeTapTarget(); }

// ---- Waiters ----

StepSession::WaiterId TFunc::waitFor(const std::shared_ptr<platform::EventDispatcher>& target, const std::string& type,
                                     StepSession::Match match, StepSession::Action then) {
    // Before begin() there is no session and 0 comes back. Session ids start at 1, so 0 never
    // names a real waiter.
    return session_ ? session_->waitFor(target, type, std::move(match), std::move(then)) : 0;
}

StepSession::WaiterId TFunc::waitForWindowManager(const std::string& type, StepSession::Match match,
                                                  StepSession::Action then) {
    return session_ ? session_->waitForOnLongLived(windowManager(), type, std::move(match), std::move(then)) : 0;
}

void TFunc::stopWaiting(StepSession::WaiterId id) {
    if (session_) session_->stopWaiting(id);
}

void TFunc::delayCall(double seconds, CompFunc call) {
    if (session_) session_->delayCall(SuperManager::gameFrame().juggler(), seconds, std::move(call));
}

TFunc::CompFunc TFunc::guarded(CompFunc call) const {
    // Without a session the result is a callable that does nothing, not an empty function, so the
    // receiver can call it without a test.
    if (!session_) return [] {};
    return session_->guard(std::move(call));
}

// Null both when the event carries no window pointer and when the pointer it carries is empty.
const Window* TFunc::windowIn(const platform::Event& event) {
    const auto* window = event.dataAs<std::shared_ptr<Window>>();
    return window ? window->get() : nullptr;
}

// Turns a test on a window into a test on an event. An event without a window is refused before
// isWanted is called, so the tests can take a reference.
StepSession::Match TFunc::windowMatch(WindowTest isWanted) {
    return [isWanted = std::move(isWanted)](platform::Event& event) {
        const Window* window = windowIn(event);
        return window && isWanted(*window);
    };
}

// Two separate waiters share one match: the pointer goes as soon as the window is added, while
// compFunc waits for the window's start.
void TFunc::addEventOnWindowStart(WindowTest isWanted, CompFunc compFunc) {
    const StepSession::Match matches = windowMatch(isWanted);
    waitForWindowManager(WindowManager::WINDOW_ADDED, matches, [this](platform::Event&) { removeTarget(); });
    waitForWindowManager(WindowManager::WINDOW_START, matches, [compFunc](platform::Event&) { callNow(compFunc); });
}

// The listener sits on main, so the panel is read from the event's target and not from its data,
// as is done for windows.
void TFunc::addEventOnPanelReady(PanelTest isWanted, CompFunc compFunc) {
    waitFor(main().shared_from_this(), Panel::READY,
            [isWanted](platform::Event& event) {
                const auto* panel = dynamic_cast<const Panel*>(event.target());
                return panel && isWanted(*panel);
            },
            [compFunc](platform::Event&) { callNow(compFunc); });
}

void TFunc::addReadyOrHasWindow(WindowTest isWanted, CompFunc compFunc) {
    waitForWindowManager(
        WindowManager::WINDOW_START,
        windowMatch(isWanted),
        [this, compFunc](platform::Event& event) {
            removeTarget();
            // Stopped before compFunc runs, so listeners on the window manager that come after
            // this one do not see the start of this window.
            event.stopImmediatePropagation();
            callNow(compFunc);
        });
}

void TFunc::addEventOnWindowClosed(WindowTest isWanted, CompFunc compFunc) {
    waitForWindowManager(
        WindowManager::WINDOW_REMOVED,
        windowMatch(isWanted),
        [compFunc](platform::Event&) { callNow(compFunc); });
}

// The pointer goes when the window asks to close, but the step completes only once the window
// manager reports it removed. With no window nothing is registered, and completion has to come
// from elsewhere.
void TFunc::addCompleteOnWindowClosed(const std::shared_ptr<Window>& window) {
    if (!window) return;
    waitFor(window, Window::REQUEST_CLOSE, {}, [this](platform::Event&) { removeTarget(); });
    // Used only to compare identity and never dereferenced, so the waiter does not keep the window
    // alive.
    const Window* awaited = window.get();
    waitForWindowManager(
        WindowManager::WINDOW_REMOVED, [awaited](platform::Event& event) { return windowIn(event) == awaited; },
        [this](platform::Event&) { complete(); });
}

void TFunc::addCompleteOnWindowClassClosed(WindowTest isWanted) {
    addEventOnWindowClosed(std::move(isWanted), [this] { complete(); });
}

// compFunc runs PANEL_CLOSED_DELAY seconds after the panel leaves the stage, and not at all if the
// session closes within that time. With no panel, nothing is registered and compFunc is not
// called.
void TFunc::addEventWhenPanelClosed(const std::shared_ptr<platform::DisplayObject>& panel, CompFunc compFunc) {
    if (!panel) return;
    waitFor(panel, REMOVED_FROM_STAGE, {}, [this, compFunc](platform::Event&) {
        removeTarget();
        delayCall(PANEL_CLOSED_DELAY, compFunc);
    });
    // A drag that starts while the panel is open also takes the pointer away. The waiter is
    // one-shot, so only the first drag start is stopped from reaching later listeners.
    waitFor(main().shared_from_this(), DragSymbolPanel::DRAG_START, {}, [this](platform::Event& event) {
        removeTarget();
        event.stopImmediatePropagation();
    });
}

// Waits for this exact view to be selected, with block moving switched off meanwhile. If the view
// or the map is missing it returns without calling compFunc, so the caller must make sure of both.
void TFunc::addEventWhenBlockViewSelected(const std::shared_ptr<BlockView>& blockView, CompFunc compFunc) {
    MapView* map = mapView();
    if (!blockView || !map) return;
    map->useMovingBlockView = false;
    // Lets end() switch moving back on if the step ends before the view is selected.
    switchedMovingOff_ = true;
    addTarget(blockView);
    const BlockView* awaited = blockView.get();
    waitFor(
        map->shared_from_this(), MapEventType::BLOCKVIEW_SELECTED,
        [awaited](platform::Event& event) {
            const auto* selected = event.dataAs<std::shared_ptr<BlockView>>();
            return selected && selected->get() == awaited;
        },
        [this, weakView = std::weak_ptr<BlockView>(blockView), compFunc](platform::Event& event) {
            event.stopImmediatePropagation();
            if (auto view = weakView.lock()) view->setTouchable(false);
            removeTarget();
            if (MapView* scene = mapView()) scene->useMovingBlockView = true;
            // Cleared before compFunc runs: compFunc may start another wait of this kind, and
            // clearing afterwards would wipe the mark that wait had just set.
            switchedMovingOff_ = false;
            callNow(compFunc);
        });
}

// Despite the name, this does not complete the step itself; it runs compFunc on the first event of
// the type at main, and compFunc must call complete() if that is wanted.
void TFunc::completeWhen(const std::string& type, CompFunc compFunc) {
    waitFor(main().shared_from_this(), type, {}, [compFunc](platform::Event&) { callNow(compFunc); });
}

// ---- Finders ----

std::shared_ptr<Window> TFunc::topWindow(const WindowTest& isWanted) const {
    // Later children are drawn over earlier ones, so the search runs from the end and the first
    // match is the uppermost. Children that are not windows are skipped.
    const auto& children = windowContainer().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto window = std::dynamic_pointer_cast<Window>(*child);
        if (window && isWanted(*window)) return window;
    }
    return nullptr;
}

std::shared_ptr<Panel> TFunc::topPanel(const PanelTest& isWanted) const {
    MapView* map = mapView();
    if (!map) return nullptr;
    const auto& children = map->panelContainer().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto panel = std::dynamic_pointer_cast<Panel>(*child);
        if (panel && isWanted(*panel)) return panel;
    }
    return nullptr;
}

std::shared_ptr<BlockView> TFunc::viewByBlockKey(const std::string& blockKey) {
    MapView* map = mapView();
    return map ? map->finder().getChildByBlockKey(blockKey) : nullptr;
}

std::shared_ptr<BlockView> TFunc::viewByHasBlockKey(const std::string& hasBlockKey) {
    MapView* map = mapView();
    return map ? map->finder().getChildByHasBlockKey(hasBlockKey) : nullptr;
}

// The finder answers front to back; the steps look from the back of the map forwards.
std::vector<std::shared_ptr<BlockView>> TFunc::backToFront(std::vector<std::shared_ptr<BlockView>> frontToBack) {
    std::reverse(frontToBack.begin(), frontToBack.end());
    return frontToBack;
}

// The comparison is strict: with totalQty 3, an animal whose log stands at 2 qualifies and one at
// 3 is passed over. Views without a log are skipped.
std::shared_ptr<AnimalView> TFunc::findGatherAnimalView(const std::string& animalKey, std::int64_t totalQty) const {
    MapView* map = mapView();
    if (!map) return nullptr;
    for (const auto& view : backToFront(map->finder().getChildrenByBlockKey(animalKey))) {
        auto animal = std::dynamic_pointer_cast<AnimalView>(view);
        if (animal && animal->animalLog() && animal->animalLog()->totalQty() < totalQty) return animal;
    }
    return nullptr;
}

std::shared_ptr<AnimalView> TFunc::findHungryAnimalView(const std::string& animalKey) const {
    MapView* map = mapView();
    if (!map) return nullptr;
    for (const auto& view : backToFront(map->finder().getChildrenByBlockKey(animalKey))) {
        auto animal = std::dynamic_pointer_cast<AnimalView>(view);
        if (animal && animal->animalLog() && animal->animalLog()->isHungry()) return animal;
    }
    return nullptr;
}

// Searches by view class, so the key does not narrow the choice: the first tree with fruit, from
// the back of the map, is the answer.
std::shared_ptr<FruitTreeView> TFunc::findGatherFruitTreeView(const std::string& /*fruitTreeKey*/) const {
    MapView* map = mapView();
    if (!map) return nullptr;
    auto trees = map->finder().getChildrenByClass<FruitTreeView>();
    std::reverse(trees.begin(), trees.end());
    for (const auto& tree : trees) {
        if (tree->fruitTreeLog() && tree->fruitTreeLog()->hasFruit()) return tree;
    }
    return nullptr;
}

// ---- Actors ----

void TFunc::walk(IHasCommander& walker, const Route& route, double timeScale, CompFunc compFunc) {
    // A route needs a start and at least one more cell. Anything shorter counts as already
    // arrived, and compFunc runs before walk() returns.
    if (route.size() < 2) {
        callNow(compFunc);
        return;
    }
    walker.move(route, timeScale, guarded(std::move(compFunc)));
}

void TFunc::moveNpc(const std::string& npcKey, int gridX, int gridY, CompFunc compFunc) {
    MapView* map = mapView();
    std::shared_ptr<BlockView> view = map ? map->finder().getChildByBlockKey(npcKey) : nullptr;
    auto* walker = dynamic_cast<IHasCommander*>(view.get());
    // walker can be non-null only if the map was found, which is why map is used here without its
    // own test. A missing view, or one that cannot walk, gives an empty route and ends in the
    // branch below.
    Route route = walker ? map->mapGrid().findRouteAStarNodes(view->gridX(), view->gridY(), gridX, gridY) : Route{};
    if (route.size() < 2) {
        callNow(compFunc);
        return;
    }
    // Keeps the end of the route, so the goal stays the same and only the approach is shortened.
    // If the limit were 10, a route of 25 cells would lose its first 15.
    if (route.size() > MOVE_NPC_MAX_CELLS) route.erase(route.begin(), route.end() - MOVE_NPC_MAX_CELLS);
    const platform::Point first = cellPoint(route.front()->gridX(), route.front()->gridY());
    // Puts the view on the first cell that is left, which after the cut may be far from where it
    // stood, so that the walk begins there.
    map->viewStack().moveInStack(view, first.x, first.y);
    walk(*walker, route, MOVE_NPC_TIME_SCALE, std::move(compFunc));
    const platform::Point goal = cellPoint(gridX, gridY);
    zoomTo({goal.x, goal.y - MOVE_NPC_CAMERA_LIFT}, TARGET_SCALE, ACTOR_CAMERA_FACTOR);
}

// cell is a copy, so the entry constants passed in stay unchanged. For example (10, 4) moved by
// (2, -1) gives (12, 3); without a shift the cell comes back as it was.
GridPoint TFunc::offset(GridPoint cell, const std::optional<GridPoint>& by) {
    if (by) cell.setTo(cell.x + by->x, cell.y + by->y);
    return cell;
}

TFunc::Route TFunc::findEnterNodes(int fromGridX, int fromGridY, int toGridX, int toGridY) const {
    MapView* map = mapView();
    return map ? map->findEnterNodes(fromGridX, fromGridY, toGridX, toGridY) : Route{};
}

void TFunc::enterNpc(const std::string& npcKey, double speed, CompFunc compFunc, std::optional<GridPoint> addedFrom,
                     std::optional<GridPoint> addedTo) {
    const GridPoint to = offset(NPC_ENTRY_TO, addedTo);
    // Runs once the view exists and before it walks, tying it to the NPC's record in the player's
    // log. With no such record the view keeps what it has.
    auto attachRecord = [npcKey](BlockView& view) {
        if (auto record = std::dynamic_pointer_cast<IHasBlock>(me().npcLogger().find(npcKey))) view.setHasBlock(record);
    };
    enterAlongRoad(npcKey, speed, offset(ENTRY_FROM, addedFrom), to, {to.x + NPC_CAMERA_AHEAD, to.y}, attachRecord,
                   std::move(compFunc));
}

void TFunc::enterPet(const std::string& petKey, double speed, CompFunc compFunc, std::optional<GridPoint> addedFrom,
                     std::optional<GridPoint> addedTo) {
    const GridPoint to = offset(PET_ENTRY_TO, addedTo);
    // The pet's view does not exist yet when the arrival callback is built, so both lambdas share
    // this slot: keepPet fills it and arrived reads it. It stays empty if no view could be made,
    // and arrived then only calls compFunc.
    auto pet = std::make_shared<std::weak_ptr<platform::DisplayObject>>();
    auto keepPet = [pet](BlockView& view) { *pet = view.shared_from_this(); };
    auto arrived = [pet, compFunc] {
        if (auto* walker = dynamic_cast<IHasCommander*>(pet->lock().get())) walker->setTimeScale(1);
        callNow(compFunc);
    };
    enterAlongRoad(petKey, speed, offset(ENTRY_FROM, addedFrom), to, {to.x + PET_CAMERA_AHEAD, to.y}, keepPet, arrived);
}

// Nothing is placed when there is no entry route or no definition; a view the map could not make
// (no art, no class) walks nothing. Either way the step goes on as on arrival.
void TFunc::enterAlongRoad(const std::string& key, double speed, GridPoint from, GridPoint to, GridPoint cameraCell,
                           const std::function<void(BlockView&)>& prepare, CompFunc onArrival) {
    const Route route = findEnterNodes(from.x, from.y, to.x, to.y);
    auto block = dataManager().getDataByKeyAs<Block>(key);
    MapView* map = mapView();
    // The view is made only when route, definition and map are all there, so a failed entrance
    // leaves nothing standing on the map.
    std::shared_ptr<BlockView> view = route.size() >= 2 && block && map ? map->makeAndAdd(block, from.x, from.y) : nullptr;
    auto* walker = dynamic_cast<IHasCommander*>(view.get());
    if (!walker) {
        callNow(onArrival);
        return;
    }
    if (auto* tickable = dynamic_cast<ITickable*>(view.get())) ticker().remove(tickable);
    // Must come before walk(), because the arrival callback may rely on what prepare stored, as it
    // does in enterPet().
    if (prepare) prepare(*view);
    walk(*walker, route, speed, std::move(onArrival));
    zoomToCell(cameraCell.x, cameraCell.y, TARGET_SCALE, ACTOR_CAMERA_FACTOR);
}

// Returns the new guest's record, or null if the guest cannot be made. In the null case compFunc
// has already run before the caller gets the result, so compFunc must not count on a record.
std::shared_ptr<ShopGuestLog> TFunc::addShopGuest(const DataQtyList& costs, const DataQtyList& gains, int shopGuestID,
                                                  CompFunc compFunc) {
    auto guest = dataManager().getData<ShopGuest>(shopGuestID);
    MapView* map = mapView();
    if (!guest || !map) {
        platform::logWarning("the tutorial's shop guest " + std::to_string(shopGuestID) + " has no definition");
        callNow(compFunc);
        return nullptr;
    }
    zoomToCell(SHOP_GUEST_FROM.x, SHOP_GUEST_FROM.y, 1, 1);
    auto record = ShopGuestLog::make(*guest, ticker().currentTime() + SHOP_GUEST_START_DELAY);
    // Costs and gains are filled in before the record goes to the guest manager, so the guest
    // enters with its order complete.
    record->costs() = costs;
    record->gains() = gains;
    map->shopGuestManager().enterShopGuest(record, SHOP_GUEST_FROM, guarded(std::move(compFunc)));
    me().shopGuestLogger().add(record);
    // The camera first shows the entry cell and moves to the queue after the delay; if the step
    // ends sooner, the second move is dropped.
    delayCall(SHOP_GUEST_CAMERA_DELAY, [this] {
        zoomToCell(SHOP_GUEST_QUEUE.x, SHOP_GUEST_QUEUE.y, TARGET_SCALE, SHOP_GUEST_CAMERA_FACTOR);
    });
    return record;
}

// ---- Camera ----

platform::Point TFunc::cellPoint(int gridX, int gridY) {
    // Without a map the answer is a default Point, which callers cannot tell from a real position.
    MapView* map = mapView();
    return map ? map->mapGrid().toViewPoint(gridX, gridY) : platform::Point();
}

void TFunc::zoomTo(const platform::Point& mapPoint, double scaleRatio, double factor, CompFunc compFunc) {
    MapViewContainer* camera = mapViewContainer();
    if (!camera) {
        callNow(compFunc);
        return;
    }
    // The callback is guarded because the camera move can outlast the step; finishing after the
    // session has closed then has no effect.
    camera->zoomInTo(mapPoint.x, mapPoint.y, 0.5, 0.5, scaleRatio, factor, guarded(std::move(compFunc)));
}

void TFunc::zoomToCell(int gridX, int gridY, double scaleRatio, double factor, CompFunc compFunc) {
    zoomTo(cellPoint(gridX, gridY), scaleRatio, factor, std::move(compFunc));
}

}  // namespace orvo
