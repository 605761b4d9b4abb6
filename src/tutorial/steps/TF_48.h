#pragma once

#include "tutorial/steps/PanelWorkStep.h"

namespace orvo {

// Feeding the chickens: the player drags the feed of the open feed panel over the hungry chickens.
// While one is still hungry when the panel closes, row 153 points at the next.
class TF_48 : public PanelWorkStep {
public:
    static constexpr const char* CHICKEN_KEY = "68_2";

protected:
    std::shared_ptr<DragSymbolPanel> findPanel() const override;
    bool isDone() const override;
    std::string retryRow() const override { return "153"; }
};

}  // namespace orvo
