/*
 * Gives step scripts static access to the map: lookups by key or class, cells relative to the
 * home, and two ways to move a view. Nothing is cached, so each call asks the game manager for the
 * current map. A missing map yields null, false or an empty list, and walkTo still runs its
 * callback.
 */
#include "tutorial/steps/StepHelper.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/IHasCommander.h"
#include "map/blockView/NpcView.h"
#include "map/manager/MapFinder.h"

namespace orvo {
namespace {

void callNow(const StepHelper::CompFunc& done) {
    if (done) done();
}

// The finder answers front to back.
template <class View>
std::vector<std::shared_ptr<View>> reversed(std::vector<std::shared_ptr<View>> frontToBack) {
    // The vector is taken by value, so the reversal works on this function's own copy.
    std::reverse(frontToBack.begin(), frontToBack.end());
    return frontToBack;
}

}  // namespace

MapView* StepHelper::mapView() { return SuperManager::gameManager().mapView(); }

std::shared_ptr<BlockView> StepHelper::viewByKey(const std::string& blockKey) {
    MapView* map = mapView();
    return map ? map->finder().getChildByBlockKey(blockKey) : nullptr;
}

std::shared_ptr<NpcView> StepHelper::npcView(const std::string& npcKey) {
    return std::dynamic_pointer_cast<NpcView>(viewByKey(npcKey));
}

bool StepHelper::cellInFrontOfHome(int dx, int dy, GridPoint& cell) {
    const auto home = viewByKey(HOME_KEY);
    if (!home) return false;
    // For a home at (10, 5) with height 3, dx 4 and dy 1 give (14, 9), the same row that
    // HomeSeatStep counts as the home's height plus one. When the result is false, cell keeps its
    // old value.
    cell.setTo(home->gridX() + dx, home->gridY() + home->h() + dy);
    return true;
}

std::vector<std::shared_ptr<FieldView>> StepHelper::fieldsBackToFront() {
    MapView* map = mapView();
    return map ? reversed(map->finder().getChildrenByClass<FieldView>()) : std::vector<std::shared_ptr<FieldView>>{};
}

std::vector<std::shared_ptr<BlockView>> StepHelper::viewsBackToFront(const std::string& blockKey) {
    MapView* map = mapView();
    return map ? reversed(map->finder().getChildrenByBlockKey(blockKey)) : std::vector<std::shared_ptr<BlockView>>{};
}

// The map's walk calls nothing back for a view that cannot walk or is off the map; the steps go on
// as on arrival then, rather than wait for ever.
void StepHelper::walkTo(const std::shared_ptr<BlockView>& view, double timeScale, GridPoint cell, CompFunc done) {
    MapView* map = mapView();
    // The null test on the view must stay ahead of parent() and the cast, which both use the
    // pointer.
    if (!map || !view || view->parent() == nullptr || !dynamic_cast<IHasCommander*>(view.get())) {
        callNow(done);
        return;
    }
    map->moveBlockViewTo(view, timeScale, cell.x, cell.y, std::move(done));
}

// Unlike walkTo this has no callback: the move is over on return, and without a map or view
// nothing changes. The cell is turned into view coordinates first, because both the stack and the
// picture's x and y are given that point.
void StepHelper::placeAt(const std::shared_ptr<BlockView>& view, GridPoint cell) {
    MapView* map = mapView();
    if (!map || !view) return;
    const platform::Point point = map->mapGrid().toViewPoint(cell.x, cell.y);
    map->viewStack().moveInStack(view, point.x, point.y);
    view->setX(point.x);
    view->setY(point.y);
}

}  // namespace orvo
