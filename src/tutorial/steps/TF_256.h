#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

class FruitTreeView;

// A fruit tree shakes once a second to draw the eye; the words come 2 s after the start, wherever
// the camera is. After them the tree stands upright and still.
class TF_256 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;

    private:
    void shakeEverySecond();

    std::weak_ptr<FruitTreeView> tree_;
    bool shaking_ = false;
};

}  // namespace orvo
