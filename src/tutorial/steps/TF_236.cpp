/*
 * Gives the inherited part step a getter for the co-op window's costGrid.
 */
#include "tutorial/steps/TF_236.h"

#include "toolkit/ui/GridContainer.h"
#include "ui/coop/CoopWindow.h"

namespace orvo {

TF_236::TF_236() : CoopPartStep([](const CoopWindow& window) { return window.costGrid(); }) {}

}  // namespace orvo
