/*
 * Brings a villager onto the map and completes once the player has tapped it. beforeShowWords()
 * makes the visit record, places the view at the entry and starts its walk, handing the callback
 * for the words to walk(). afterShowWords() finds the view again by npcKey_, and entry_ decides
 * how the tap is awaited.
 */
#include "tutorial/steps/VisitorStep.h"

#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/block/Npc.h"
#include "event/MapEventType.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"
#include "map/MapData.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/blockView/IHasCommander.h"
#include "map/manager/BlockManager.h"

namespace orvo {
namespace {

constexpr int WALK_CELLS = 6;

}  // namespace

VisitorStep::VisitorStep(std::string npcKey, Entry entry, bool immediateTick)
    : npcKey_(std::move(npcKey)), entry_(entry), immediateTick_(immediateTick) {}

// A villager that visits already keeps its record; the view shows the new one all the same.
std::shared_ptr<NpcLog> VisitorStep::makeVisitRecord() const {
    auto npc = dataManager().getDataByKeyAs<Npc>(npcKey_);
    if (!npc) return nullptr;
    auto record = NpcLog::make(*npc, ticker().currentTime(), npc->luckyDelay());
    if (!me().npcLogger().find(npcKey_)) me().npcLogger().add(record);
    return record;
}

void VisitorStep::beforeShowWords(CompFunc compFunc) {
    MapView* map = mapView();
    auto record = map ? makeVisitRecord() : nullptr;
    const bool down = entry_ == Entry::BesideDown;
    const GridPoint from{MapData::ENTRY_CELL.x + (down ? 1 : 0), MapData::ENTRY_CELL.y};
    const GridPoint to{from.x, from.y + (down ? WALK_CELLS : -WALK_CELLS)};
    std::shared_ptr<BlockView> villager;
    if (record && immediateTick_) {
        villager = map->makeAndAdd(record, from.x, from.y);
    } else if (record) {
        villager = BlockManager::current().makeByHasBlock(record);
        map->addBlockView(villager, from.x, from.y);
    }
    // Without a map or record villager is still null and the cast gives null, as it does for a
    // view that takes no commands. compFunc still runs, so the words are not held back.
    auto* walker = dynamic_cast<IHasCommander*>(villager.get());
    if (!walker) {
        compFunc();
        return;
    }
    zoomToCell(to.x, to.y, down ? 1 : 1.5, 1);
    // The map is not null here: a walker needs a record, and a record is made only with a map.
    walk(*walker, map->mapGrid().findRouteAStarNodes(from.x, from.y, to.x, to.y), 1, std::move(compFunc));
}

void VisitorStep::afterShowWords() {
    auto villager = findViewByBlockKey(npcKey_);
    if (!villager) {
        complete();
        return;
    }
    if (entry_ == Entry::BesideDown) {
        completeOnSelectionOf(villager);
    } else {
        waitForTapOrComplete(villager, [this] { complete(); });
    }
}

// The map hears the tap as well and opens the villager's window.
void VisitorStep::completeOnSelectionOf(const std::shared_ptr<BlockView>& villager) {
    addTarget(villager);
    // Used only to compare addresses and not dereferenced, so the filter neither owns the view nor
    // depends on its lifetime.
    const BlockView* awaited = villager.get();
    waitFor(mapView()->shared_from_this(), MapEventType::BLOCKVIEW_SELECTED,
            [awaited](platform::Event& event) {
                const auto* selected = event.dataAs<std::shared_ptr<BlockView>>();
                return selected && selected->get() == awaited;
            },
            [this, weakVillager = std::weak_ptr<BlockView>(villager)](platform::Event&) {
                // The handler holds the villager weakly, so the wait does not keep a removed view
                // alive; lock() then yields null and the step still completes.
                zoomToView(weakVillager.lock(), 1, 0.5);
                complete();
            });
}

}  // namespace orvo
