/*
 * Supplies the seed panel to the shared panel step and decides when sowing is done.
 */
#include "tutorial/steps/TF_131.h"

#include "log/object/FieldLog.h"
#include "map/blockView/FieldView.h"
#include "tutorial/steps/StepHelper.h"
#include "ui/panel/SowPanel.h"

namespace orvo {

std::shared_ptr<DragSymbolPanel> TF_131::findPanel() const { return getPanelByClass<SowPanel>(); }

// One field without a log or fruit means not done; with no fields the answer is true.
bool TF_131::isDone() const {
    for (const auto& field : StepHelper::fieldsBackToFront()) {
        if (!field->fieldLog() || !field->fieldLog()->hasFruit()) return false;
    }
    return true;
}

}  // namespace orvo
