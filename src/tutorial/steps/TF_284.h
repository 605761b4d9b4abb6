#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

class FieldView;

// The camera on the empty field farthest back; the tap on it opens the sowing panel, whose "ready"
// completes the step. Until then every "ready" stops at the root.
class TF_284 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;

    private:
    static std::shared_ptr<FieldView> emptyFieldFarthestBack();
};

}  // namespace orvo
