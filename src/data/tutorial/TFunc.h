#pragma once

#include <functional>

#include "data/tutorial/TutorialStep.h"

namespace orvo {

// The base of every tutorial step, and the step of every row without a script of its own: a plain
// dialogue step. The runner calls beforeShowWords, shows the row's lines and, once their window has
// closed, calls afterShowWords. A scripted step ("TF_" and the row's id) stages its scene in the
// first and sets the player's task in the second.
class TFunc : public TutorialStep {
public:
    using CompFunc = std::function<void()>;

    TFunc() = default;

    // Stages the scene, then hands on to the words: the base has nothing to stage.
    virtual void beforeShowWords(CompFunc compFunc = {});
    // Sets the task; the base has none, so the step is done.
    virtual void afterShowWords();
    // Ends the step through the runner.
    virtual void complete();

    // Whether the dialogue window dims the screen behind it.
    bool openWordWindowWithBlack() const { return openWordWindowWithBlack_; }
    void setOpenWordWindowWithBlack(bool on) { openWordWindowWithBlack_ = on; }

private:
    bool openWordWindowWithBlack_ = true;
};

}  // namespace orvo
