/*
 * Plays the chosen tab's marker pop: snaps it onto the tab, then tweens its scale to 1.
 */
#include "toolkit/widget/TabRow.h"

#include "platform/core/Transitions.h"
#include "toolkit/helper/EasedTween.h"

namespace orvo {

void TabRow::popMarker(platform::Scheduler& juggler, const std::shared_ptr<platform::DisplayObject>& marker,
                       const platform::DisplayObject& tab, double fromScale, double seconds) {
    // An earlier pop still running would otherwise fight the new one over scale.
    juggler.removeTweens(marker);
    marker->setPosition(tab.x(), tab.y());
    marker->setScale(fromScale);
    juggler.tween(marker, seconds, {{"scale", 1}}, eased(platform::Transitions::EASE_OUT_BACK));
}

}  // namespace orvo
