#pragma once

#include "tutorial/steps/PanelWorkStep.h"

namespace orvo {

// Harvesting: the player drags the sickle of the open harvest panel over the fields. While a field
// still has a crop when the panel closes, row 51 points at the next ready one.
class TF_57 : public PanelWorkStep {
protected:
    std::shared_ptr<DragSymbolPanel> findPanel() const override;
    bool isDone() const override;
    std::string retryRow() const override { return "51"; }
};

}  // namespace orvo
