/*
 * Grants the experience and calls for the words without a pause, so the gain is made before the
 * hand-over runs.
 */
#include "tutorial/steps/TF_273.h"

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "log/Me.h"

namespace orvo {

void TF_273::beforeShowWords(CompFunc compFunc) {
    me().gainItems({DataQty::make(Param::XP_KEY, 2)}, false);
    compFunc();
}

void TF_273::afterShowWords() { handOverToLevelUp(true); }

}  // namespace orvo
