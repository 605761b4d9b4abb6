/*
 * Looks up a view by its preset key and ties the step's completion to its selection; no view
 * completes it immediately.
 */
#include "tutorial/steps/PresetSelectStep.h"

#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

void PresetSelectStep::afterShowWords() {
    auto view = findViewByHasBlockKey(presetKey_);
    if (!view) {
        complete();
        return;
    }
    addEventWhenBlockViewSelected(view, [this] { complete(); });
}

}  // namespace orvo
