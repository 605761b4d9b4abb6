#pragma once

#include "tutorial/steps/PanelWorkStep.h"

namespace orvo {

// Gathering eggs: the player drags the basket of the open gather panel over the chickens. Until
// every chicken has given three eggs in its life, row 8 points at the next one.
class TF_50 : public PanelWorkStep {
public:
    static constexpr const char* CHICKEN_KEY = "68_2";
    static constexpr std::int64_t GATHERED_ENOUGH = 3;

protected:
    std::shared_ptr<DragSymbolPanel> findPanel() const override;
    bool locksObject() const override { return false; }
    bool isDone() const override;
    std::string retryRow() const override { return "8"; }
};

}  // namespace orvo
