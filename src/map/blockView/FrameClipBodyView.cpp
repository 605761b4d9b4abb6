/*
 * Plays the current movement as a looping clip that a repeating scheduler call steps forward.
 * addBody builds the clip and its call together, removeBody ends both, and showMovement changes
 * movement by running one after the other. The call's id is kept in clipCall_, where 0 means that
 * none is running.
 */
#include "map/blockView/FrameClipBodyView.h"

#include "app/SuperManager.h"
#include "data/block/Block.h"
#include "platform/display/MovieClip.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {
namespace {

// The clip is stepped once a frame of the game's loop.
constexpr double STEP_SECONDS = 1.0 / 60;

}  // namespace

FrameClipBodyView::~FrameClipBodyView() {
    if (clipCall_ && SuperManager::hasGameFrame()) juggler().removeByID(clipCall_);
}

std::string FrameClipBodyView::framePrefix() const {
    return (block() ? block()->assetName() : std::string()) + "." + movementID_;
}

platform::MovieClip* FrameClipBodyView::clip() const { return dynamic_cast<platform::MovieClip*>(body().get()); }

void FrameClipBodyView::addBody() {
    if (body() || !assetHelper_) return;
    const std::string prefix = framePrefix();
    auto frames = assetHelper_->getTextures(prefix);
    if (frames.empty()) return;
    auto clip = std::make_shared<platform::MovieClip>(std::move(frames), FRAMES_PER_SECOND * timeScale_);
    if (const auto pivot = assetHelper_->getTexturePivot(prefix)) clip->setPivot(pivot->x, pivot->y);
    clip->play();
    setBody(clip);
    // The call holds the clip weakly, so it neither keeps a removed clip alive nor touches one
    // that is gone.
    clipCall_ = juggler().repeatCall(
        [weak = std::weak_ptr<platform::MovieClip>(clip)] {
            if (auto alive = weak.lock()) alive->advanceTime(STEP_SECONDS);
        },
        STEP_SECONDS);
    applyScale();
}

void FrameClipBodyView::removeBody() {
    if (clipCall_) juggler().removeByID(clipCall_);
    clipCall_ = 0;
    BlockView::removeBody();
}

void FrameClipBodyView::showMovement(const std::string& newMovementID) {
    // The same movement is not restarted, but a new time scale still takes effect: 1.5 gives 45
    // frames a second.
    if (newMovementID == movementID_) {
        if (platform::MovieClip* current = clip()) {
            current->setFps(FRAMES_PER_SECOND * timeScale_);
            applyScale();
        }
        return;
    }
    // framePrefix() reads movementID_, so the new id must be stored before addBody looks up the
    // frames.
    removeBody();
    movementID_ = newMovementID;
    addBody();
}

const ExAssetManager* FrameClipBodyView::bodyAssetManager() const {
    return assetHelper_ ? &assetHelper_->assetManager() : nullptr;
}

}  // namespace orvo
