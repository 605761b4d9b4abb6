#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// A step that waits for a construction on the map to end, which may come before its words have
// closed or after: an end during the words is noted and acted on once they are over.
class ConstructionStep : public TFunc {
public:
    bool built() const { return built_; }

protected:
    // Forgets an earlier run's flags and listener and listens on the map for the end.
    void listenForTheEnd();
    // The words are over; true when the construction had ended meanwhile (the step then finishes).
    bool finishIfBuilt();
    // Drops the listener and completes.
    virtual void finish();

private:
    bool built_ = false;
    bool wordsOver_ = false;
    StepSession::WaiterId builtWaiter_ = 0;
};

}  // namespace orvo
