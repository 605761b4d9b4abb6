/*
 * Picks a ripe field, moves the camera there before the words and makes the same field the tap
 * target after them.
 */
#include "tutorial/steps/TF_51.h"

#include "log/object/FieldLog.h"
#include "map/blockView/FieldView.h"
#include "tutorial/steps/StepHelper.h"
#include "ui/panel/FieldGatherPanel.h"

namespace orvo {
namespace {

std::shared_ptr<FieldView> firstRipeField() {
    for (const auto& field : StepHelper::fieldsBackToFront()) {
        if (field->fieldLog() && field->fieldLog()->hasGatherFruit()) return field;
    }
    return nullptr;
}

}  // namespace

void TF_51::beforeShowWords(CompFunc compFunc) {
    const auto field = firstRipeField();
    // Kept weakly between the two phases: if no field was ripe, or the view has since been
    // destroyed, afterShowWords() completes at once.
    field_ = field;
    if (!field) {
        compFunc();
        return;
    }
    zoomTo({field->x(), field->y()}, TARGET_SCALE, 1, compFunc);
}

void TF_51::afterShowWords() {
    const auto field = field_.lock();
    if (!field) {
        complete();
        return;
    }
    addEventOnPanelReady<FieldGatherPanel>([this] { complete(); });
    addTarget(field);
}

}  // namespace orvo
