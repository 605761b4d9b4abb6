/*
 * Grants the experience after the words, then completes through a call delayed by one second.
 */
#include "tutorial/steps/TF_253.h"

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "log/Me.h"

namespace orvo {

void TF_253::afterShowWords() {
    me().gainItems({DataQty::make(Param::XP_KEY, 1)}, false);
    delayCall(1, [this] { complete(); });
}

}  // namespace orvo
