#pragma once

#include "tutorial/steps/QuestColumnStep.h"

namespace orvo {

// The quests that followed are given and the column rebuilt; the player opens the first one.
class TF_140 : public QuestColumnStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
