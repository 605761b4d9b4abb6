#pragma once

#include "tutorial/steps/QuestColumnStep.h"

namespace orvo {

// The player opens the first quest of the column as it stands.
class TF_143 : public QuestColumnStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
