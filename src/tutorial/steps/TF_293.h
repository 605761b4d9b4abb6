#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

class BlockView;

// The camera on the locked land area; the tap on it opens its cost window, whose start completes
// the step. The tutorial keeps a locked area's tap from opening its purchase, so the step lets it
// for as long as it waits.
class TF_293 : public ScriptStep {
public:
    static constexpr const char* AREA_PRESET_KEY = "16_1083";
    static constexpr double CAMERA_RIGHT = 100;
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
    void complete() override;

private:
    std::weak_ptr<BlockView> area_;
    bool letAreaPurchase_ = false;
};

}  // namespace orvo
