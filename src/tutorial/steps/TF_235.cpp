/*
 * Gives the inherited part step a getter for the co-op window's goalTF.
 */
#include "tutorial/steps/TF_235.h"

#include "platform/display/TextField.h"
#include "ui/coop/CoopWindow.h"

namespace orvo {

TF_235::TF_235() : CoopPartStep([](const CoopWindow& window) { return window.goalTF(); }) {}

}  // namespace orvo
