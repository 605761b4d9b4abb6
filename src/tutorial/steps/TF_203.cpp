/*
 * Gives the inherited part step a getter for the co-op window's gainGrid.
 */
#include "tutorial/steps/TF_203.h"

#include "toolkit/ui/GridContainer.h"
#include "ui/coop/CoopWindow.h"

namespace orvo {

TF_203::TF_203() : CoopPartStep([](const CoopWindow& window) { return window.gainGrid(); }) {}

}  // namespace orvo
