#pragma once

#include <vector>

#include "data/tutorial/TutorialStep.h"

namespace orvo {

// The compiled table of tutorial step classes by tutorial id. Every registered id finds its step
// class ("TF_" and the id) there; an id whose script is not written yet, and any id the table does
// not list, runs the base step TFunc. The runner installs make() as the rows' step factory, so a
// step class is chosen only from this table, never from a name that came with the tables.
//
// Registering a script TF_<id>: put its class in src/tutorial/steps/TF_<id>.h/.cpp, include the
// header in StepRegistry.cpp and write the class in place of TFunc on the id's line.
class StepRegistry {
public:
    // A new step object for the row with that id.
    static TutorialStepPtr make(int tutorialId);
    // The id is one of the table's.
    static bool isRegistered(int tutorialId);
    // The table's ids, ascending.
    static std::vector<int> ids();
};

}  // namespace orvo
