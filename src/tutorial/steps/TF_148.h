#pragma once

#include "tutorial/steps/PanelWorkStep.h"

namespace orvo {

// Collecting milk: the player drags the pail of the open gather panel over the cows, with the
// silo's space check off. Until every cow has given four products in its life, row 147 points at
// the next one; the space check stays off over that retry and comes back once all are done.
class TF_148 : public PanelWorkStep {
public:
    static constexpr const char* COW_KEY = "68_1";
    static constexpr std::int64_t GATHERED_ENOUGH = 4;

    void afterShowWords() override;

protected:
    std::shared_ptr<DragSymbolPanel> findPanel() const override;
    bool isDone() const override;
    std::string retryRow() const override { return "147"; }
    void onDone() override;
};

}  // namespace orvo
