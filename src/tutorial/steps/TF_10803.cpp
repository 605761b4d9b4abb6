/*
 * The factory is looked up only once the words are over.
 */
#include "tutorial/steps/TF_10803.h"

namespace orvo {

void TF_10803::afterShowWords() {
    waitForTapOrComplete(factoryView(), [this] { complete(); });
}

}  // namespace orvo
