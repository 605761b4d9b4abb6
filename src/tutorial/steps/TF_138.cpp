/*
 * Points at the go button of the quest window's hint, then waits twice in turn: for the hint to
 * leave the stage, then for the camera to finish a zoom.
 */
#include "tutorial/steps/TF_138.h"

#include "map/MapViewContainer.h"
#include "platform/display/Button.h"
#include "ui/quest/QuestGoalHintPanel.h"
#include "ui/quest/QuestWindow.h"

namespace orvo {
namespace {

constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

}  // namespace

void TF_138::afterShowWords() {
    auto window = getWindowByClass<QuestWindow>();
    auto hint = window ? window->hintPanel() : nullptr;
    if (!hint || !hint->goBtn()) {
        complete();
        return;
    }
    addTarget(hint->goBtn());
    waitFor(hint, REMOVED_FROM_STAGE, {}, [this](platform::Event&) {
        removeTarget();
        MapViewContainer* camera = mapViewContainer();
        if (!camera) {
            complete();
            return;
        }
        // This wait is registered after the hint has gone, so a zoom that finishes earlier doesn't
        // end the step.
        waitFor(camera->shared_from_this(), MapViewContainer::ZOOM_IN_COMPLETE, {},
                [this](platform::Event&) { complete(); });
    });
}

}  // namespace orvo
