#pragma once

#include "tutorial/steps/PanelWorkStep.h"

namespace orvo {

// Sowing: the player drags a seed of the open seed panel over the empty fields. While a field is
// still empty when the panel closes, row 284 opens the seeds on the next one.
class TF_131 : public PanelWorkStep {
protected:
    std::shared_ptr<DragSymbolPanel> findPanel() const override;
    bool isDone() const override;
    std::string retryRow() const override { return "284"; }
};

}  // namespace orvo
