#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

class FruitTreeView;

// Villager "8_2" walks to the front-most fruit tree, and the player taps the tree until a tap finds
// its fruit not ripe, as it was not either when the wait began. Silo-space checks are off meanwhile.
class TF_10702 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
    void complete() override;

    private:
    void waitForTap();
    bool treeComplete() const;

    std::weak_ptr<FruitTreeView> tree_;
};

}  // namespace orvo
