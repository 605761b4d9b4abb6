#include "tutorial/steps/TF_272.h"

#include "app/GameManager.h"

namespace orvo {

// The chain's order and wheel carry the gauge past the level's span while level-ups are off, so no
// tween is left to ask for the level-up once they are on: the step asks for it itself.
void TF_272::afterShowWords() {
    handOverToLevelUp(true);
    if (bringsLevelUp()) gameManager().checkLevelUp();
}

}  // namespace orvo
