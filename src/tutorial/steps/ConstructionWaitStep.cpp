#include "tutorial/steps/ConstructionWaitStep.h"

#include "eventType/MapViewEventType.h"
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
                    return finished && *finished && *finished == viewByBlockKey(BUILDING_KEY);
                },
                [this](platform::Event&) {
                    built_ = true;
                    if (wordsOver_) complete();
                });
    }
    compFunc();
}

bool ConstructionWaitStep::waitsAfterWords() {
    wordsOver_ = true;
    if (built_ || !viewByBlockKey(BUILDING_KEY)) {
        complete();
        return false;
    }
    return true;
}

}  // namespace orvo
