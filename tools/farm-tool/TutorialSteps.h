#pragma once

#include <vector>

namespace farmtool {

// The tutorial ids the game has a step for: every one must have an available row, or its step never runs.
const std::vector<int>& tutorialStepIds();

// A step that sends the player back to an earlier row while its task is unfinished finds itself again only
// when its own row follows that earlier row directly.
struct TutorialRetry {
    int step;    // the step that goes back
    int target;  // the row it goes back to, whose key must be the step's trigger
};
const std::vector<TutorialRetry>& tutorialRetries();

}  // namespace farmtool
