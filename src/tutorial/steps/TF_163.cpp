/*
 * Points at the garage until a window of the truck shop's class opens.
 */
#include "tutorial/steps/TF_163.h"

#include "ui/garage/GarageCarWindow.h"

namespace orvo {

void TF_163::afterShowWords() { pointAtGarageUntil(isWindow<GarageCarWindow>()); }

}  // namespace orvo
