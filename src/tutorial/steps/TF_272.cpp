#include "tutorial/steps/TF_272.h"

namespace orvo {

void TF_272::afterShowWords() { handOverToLevelUp(true); }

}  // namespace orvo
