/*
 * Looks the silo up once for the camera and again for the tap, so each part copes by itself with a
 * missing silo.
 */
#include "tutorial/steps/TF_156.h"

#include "map/blockView/BlockView.h"
#include "tutorial/steps/StepHelper.h"
#include "ui/window/InvenWindow.h"

namespace orvo {

void TF_156::beforeShowWords(CompFunc compFunc) {
    const auto silo = StepHelper::viewByKey(SILO_KEY);
    if (!silo) {
        compFunc();
        return;
    }
    zoomTo({silo->x(), silo->y()}, 1, CAMERA_FACTOR, compFunc);
}

void TF_156::afterShowWords() {
    const auto silo = StepHelper::viewByKey(SILO_KEY);
    if (!silo) {
        complete();
        return;
    }
    // Registered before the silo becomes the target, so the wait is in place when the tap comes.
    addEventOnWindowStart<InvenWindow>([this] { complete(); });
    addTarget(silo);
}

}  // namespace orvo
