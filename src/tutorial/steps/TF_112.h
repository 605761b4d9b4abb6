#pragma once

#include "tutorial/steps/QuestColumnStep.h"

namespace orvo {

// The first quests: given before the words, the column rebuilt from them a moment later; the
// player then opens the first one.
class TF_112 : public QuestColumnStep {
public:
    static constexpr double REBUILD_DELAY = 0.3;

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
