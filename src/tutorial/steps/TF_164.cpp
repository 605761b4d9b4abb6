#include "tutorial/steps/TF_164.h"

#include "ui/garage/GarageWindow.h"

namespace orvo {

void TF_164::afterShowWords() { pointAtGarageUntil(isWindow<GarageWindow>()); }

}  // namespace orvo
