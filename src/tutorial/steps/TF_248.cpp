/*
 * Puts a one-second pause before the words and a native text entry after them; the step stays open
 * until the entry's callback runs.
 */
#include "tutorial/steps/TF_248.h"

#include "log/Me.h"
#include "manager/UIManager.h"
#include "map/blockView/NpcView.h"

namespace orvo {

void TF_248::beforeShowWords(CompFunc compFunc) {
    auto villager = std::dynamic_pointer_cast<NpcView>(findViewByBlockKey("8_6"));
    // With no view under the key, or one that is not a villager, the words come at once.
    if (!villager) {
        compFunc();
        return;
    }
    villager->happy();
    delayCall(1, std::move(compFunc));
}

void TF_248::afterShowWords() {
    uiManager().openNativeInputText(DEFAULT_NAME, guardedWith<std::string>([this](const std::string& name) {
        me().playerInfo().setNick(name);
        complete();
    }));
}

}  // namespace orvo
