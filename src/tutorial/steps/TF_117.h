#pragma once

#include <memory>

#include "tutorial/steps/QuestColumnStep.h"

namespace orvo {

// A quest that is ready: its cell shows the ready mark for the words, then the player opens it,
// which completes the quest.
class TF_117 : public QuestColumnStep {
public:
    static constexpr double WORDS_DELAY = 0.3;

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;

private:
    std::weak_ptr<QuestLogSymbol> cell_;
};

}  // namespace orvo
