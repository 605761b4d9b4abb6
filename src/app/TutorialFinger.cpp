/*
 * Each act() call takes one step: it lifts a finger that is down, counts off a rest frame, closes
 * an open text entry, or watches the target from wanted() and presses where pointOn() says. The
 * press point and frame counters carry the sequence between calls. The last target is held weakly,
 * and a different one restarts the wait.
 */
#include "app/TutorialFinger.h"

#include "app/SuperManager.h"
#include "manager/TutorialManager.h"
#include "map/blockView/BlockView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/display/NativeInputText.h"
#include "ui/celebration/DeedWindow.h"

namespace orvo {

bool TutorialFinger::endTextEntry() {
    platform::Stage* stage = SuperManager::gameFrame().main().stage();
    if (!stage) return false;
    for (const auto& child : stage->children()) {
        if (auto entry = std::dynamic_pointer_cast<NativeInputText>(child); entry && !entry->isClosed()) {
            entry->close();
            return true;
        }
    }
    return false;
}

std::shared_ptr<platform::DisplayObject> TutorialFinger::wanted() {
    // A target that is off the stage is passed over, so a started deed window can still be picked.
    if (auto target = SuperManager::tutorialManager().tapTarget(); target && target->stage()) return target;
    for (const auto& child : SuperManager::gameFrame().windowContainer().children()) {
        if (auto deed = std::dynamic_pointer_cast<DeedWindow>(child); deed && deed->phase() == Window::Phase::Started) {
            return deed;
        }
    }
    return nullptr;
}

// A map object's picture stands on its anchor, its cell's point, and is solid just above it;
// anything else is tapped in its middle.
platform::Point TutorialFinger::pointOn(const platform::DisplayObject& target) {
    if (const auto* view = dynamic_cast<const BlockView*>(&target); view && view->parent()) {
        // The offset applies in the parent's coordinates, before conversion: a view at y 300 is
        // tapped at the parent's y 280.
        return view->parent()->localToGlobal({view->x(), view->y() - BODY_ABOVE_ANCHOR});
    }
    const platform::Rectangle bounds = target.getBounds(nullptr);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

void TutorialFinger::act() {
    // Releasing comes before every other check, so a press ends at its own point even if the
    // target has moved or gone.
    if (down_) {
        touches_.injectTouch(0, platform::TouchPhase::Ended, downX_, downY_);
        down_ = false;
        restFrames_ = STILL_FRAMES;
        return;
    }
    if (restFrames_ > 0) {
        --restFrames_;
        return;
    }
    if (!SuperManager::hasGameFrame() || endTextEntry()) return;
    const auto target = wanted();
    if (!target || target != seen_.lock()) {
        seen_ = target;
        stillFrames_ = 0;
        return;
    }
    // The call that first sees a target leaves the count at 0, so the press falls on the tenth
    // unchanged call after it.
    if (++stillFrames_ < STILL_FRAMES) return;
    const platform::Point at = pointOn(*target);
    downX_ = at.x;
    downY_ = at.y;
    touches_.injectTouch(0, platform::TouchPhase::Began, downX_, downY_);
    down_ = true;
    stillFrames_ = 0;
}

}  // namespace orvo
