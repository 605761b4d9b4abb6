/*
 * Supplies the harvest panel and a done test that goes over the fields.
 */
#include "tutorial/steps/TF_57.h"

#include "log/object/FieldLog.h"
#include "map/blockView/FieldView.h"
#include "tutorial/steps/StepHelper.h"
#include "ui/panel/FieldGatherPanel.h"

namespace orvo {

std::shared_ptr<DragSymbolPanel> TF_57::findPanel() const { return getPanelByClass<FieldGatherPanel>(); }

bool TF_57::isDone() const {
    for (const auto& field : StepHelper::fieldsBackToFront()) {
        // Fields without a log are skipped; a single one with fruit left is enough to repeat.
        if (field->fieldLog() && field->fieldLog()->hasFruit()) return false;
    }
    return true;
}

}  // namespace orvo
