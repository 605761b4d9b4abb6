#include "tutorial/steps/ConstructionWaitStep.h"

#include "data/block/Block.h"
#include "eventType/MapViewEventType.h"
#include "log/object/BuildLog.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"

namespace orvo {

// The construction panel names the finished view; the skip panel's own notice names none.
void ConstructionWaitStep::beforeShowWords(CompFunc compFunc) {
    built_ = false;
    wordsOver_ = false;
    if (MapView* map = mapView()) {
        waitFor(map->shared_from_this(), MapViewEventType::BLOCKVIEW_BUILT,
                [](platform::Event& event) {
                    const auto* finished = event.dataAs<std::shared_ptr<BlockView>>();
                    return finished && *finished && isOfBuilding(**finished);
                },
                [this](platform::Event&) {
                    built_ = true;
                    if (wordsOver_) complete();
                });
    }
    compFunc();
}

// The construction site stands for the building it becomes; any one of that key counts, since the
// farm's own chickens stand in front of the new one as often as not.
bool ConstructionWaitStep::isOfBuilding(const BlockView& view) {
    if (const auto* site = dynamic_cast<const BuildLog*>(view.hasBlock().get())) return site->blockKey() == BUILDING_KEY;
    return view.block() && view.block()->key() == BUILDING_KEY;
}

bool ConstructionWaitStep::waitsAfterWords() {
    wordsOver_ = true;
    if (built_ || !findViewByBlockKey(BUILDING_KEY)) {
        complete();
        return false;
    }
    return true;
}

}  // namespace orvo
