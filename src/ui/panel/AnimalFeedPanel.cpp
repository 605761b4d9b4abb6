/*
 * Lets the player drag feed across a herd and tries to feed the hungry animals it touches.
 * Reaching the stage fixes the feed from the bound animal's kind and builds the tool around it.
 * From then on checkHit looks for a hungry animal under the finger, at most one per call, and
 * passes it to feed, which checks the stock, pays, updates the record and refreshes the animal and
 * the tool.
 */
#include "ui/panel/AnimalFeedPanel.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/Animal.h"
#include "log/Me.h"
#include "log/object/AnimalLog.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "ui/panel/DragHitTest.h"
#include "ui/symbol/DataDragSymbol.h"

namespace orvo {

namespace {
constexpr int TOOL_SIZE = 100;
}  // namespace

AnimalFeedPanel::AnimalFeedPanel(const std::shared_ptr<AnimalView>& animalView)
    : AnimalPanel(PANEL_SIZE, PANEL_SIZE, animalView) {}

void AnimalFeedPanel::addedToStage() {
    AnimalPanel::addedToStage();
    const auto kind = animal();
    feed_ = kind ? kind->cost() : nullptr;
    const platform::Point home = toolHome(0);
    feedTool_ = DataDragSymbol::make(TOOL_SIZE, TOOL_SIZE, feed_ ? feed_->data() : nullptr, int(home.x), int(home.y));
    addTool(feedTool_);
    ready();
}

void AnimalFeedPanel::checkHit() {
    const platform::Point finger = fingerOnMap();
    const auto hungry = herd().findFirst([&](const std::shared_ptr<AnimalView>& view) {
        if (!DragHitTest::isInScaledDiamond(finger, anchorOf(*view), view->size())) return false;
        // Set before the hunger test, so an animal that is not hungry counts as hit too, although
        // the search goes on past it.
        setHit(true);
        const auto& log = view->animalLog();
        return log && log->isHungry();
    });
    if (!hungry) return;
    // Taken out before the attempt, so that a refusal is not repeated while the finger rests on
    // the same animal.
    herd().erase(hungry.get());
    feed(hungry);
}

void AnimalFeedPanel::feed(const std::shared_ptr<AnimalView>& animalView) {
    Me* me = SuperManager::me();
    MapView* map = mapView();
    const auto kind = animalView ? animalView->animal() : nullptr;
    const auto& log = animalView ? animalView->animalLog() : nullptr;
    if (!me || !map || !kind || !log || !feed_) return;
    // Both refusals come before the first change, so a refused feeding takes no feed and leaves
    // the record as it was.
    if (!me->hasCost(feed_->key(), feed_->qty())) {
        map->showAlert(FEED_SHORT_TEXT, animalView->x(), animalView->y());
        return;
    }
    if (!me->hasFruitCosts(kind->costs())) {
        map->showAlert(LAST_CROP_TEXT, animalView->x(), animalView->y());
        return;
    }
    me->costItem(feed_->key(), feed_->qty());
    log->feed(SuperManager::ticker().currentTime());
    me->animalLogger().add(log);
    animalView->tick();
    map->showItemIn(feed_, animalView->x(), animalView->y());
    if (feedTool_) feedTool_->refresh();
}

}  // namespace orvo
