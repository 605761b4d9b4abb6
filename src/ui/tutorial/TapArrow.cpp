#include "ui/tutorial/TapArrow.h"

#include "app/SuperManager.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "ui/window/Panel.h"

namespace orvo {
namespace {

IGameFrame* frame() { return SuperManager::hasGameFrame() ? &SuperManager::gameFrame() : nullptr; }

// A map object stands in the farm scene itself; a button of a panel over the map is pointed at like
// any other control, by the centre of its bounds.
bool isMapObject(const platform::DisplayObject& target, const platform::DisplayObjectContainer* mapView) {
    if (!mapView || &target == mapView || !mapView->contains(&target)) return false;
    for (const platform::DisplayObject* node = &target; node && node != mapView; node = node->parent()) {
        if (dynamic_cast<const Panel*>(node)) return false;
    }
    return true;
}

}  // namespace

TapArrow::TapArrow(std::shared_ptr<platform::DisplayObject> target, std::string arrowType)
    : target_(std::move(target)), arrowType_(arrowType.empty() ? TAP : std::move(arrowType)) {
    setTouchable(false);
    if (IGameFrame* game = frame()) setScale(game->ratio());
}

std::optional<platform::Point> TapArrow::pointedPoint(const platform::DisplayObject* target) {
    IGameFrame* game = frame();
    if (!target || !target->parent() || !game) return std::nullopt;
    const platform::DisplayObjectContainer& root = game->main();
    if (!root.contains(target)) return std::nullopt;
    if (isMapObject(*target, game->mapView())) {
        // The anchor is the view's position; it stays under the finger whatever the map's zoom.
        const platform::Point global = target->parent()->localToGlobal({target->x(), target->y()});
        return root.globalToLocal(global);
    }
    const platform::Rectangle bounds = target->getBounds(&root);
    return platform::Point(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

void TapArrow::addedToStage() {
    if (arrowType_ == TAP) buildClip();
    placeOnTarget();
}

void TapArrow::removedFromStage() {
    if (auto aimed = target_.lock()) aimed->setFilter(nullptr);
    stopClip();
}

void TapArrow::buildClip() {
    IGameFrame* game = frame();
    if (!game || clip_) return;
    auto frames = SuperManager::assetHelperManager().mainAsset().getTextures(kPointerFrames);
    if (frames.empty()) {
        platform::logWarning("tap arrow without its pointer frames: the main atlas lacks them");
        return;
    }
    clip_ = std::make_shared<platform::MovieClip>(std::move(frames), kFps);
    clip_->setPivot(clip_->quadWidth() / 2, 0);
    clip_->setPosition(0, -kClipDistance);
    clip_->setTouchable(false);
    addChild(clip_);
    // The clip steps at its own frame rate; the call holds it weakly so a dropped arrow ends it.
    const double frameSeconds = 1.0 / kFps;
    clipCall_ = game->juggler().repeatCall(
        [weak = std::weak_ptr<platform::MovieClip>(clip_), frameSeconds] {
            if (auto alive = weak.lock()) alive->advanceTime(frameSeconds);
        },
        frameSeconds);
}

void TapArrow::stopClip() {
    if (!clip_) return;
    if (IGameFrame* game = frame()) {
        game->juggler().removeByID(clipCall_);
        game->juggler().removeTweens(clip_);
    }
    clipCall_ = 0;
    clip_->removeFromParent(true);
    clip_.reset();
}

void TapArrow::placeOnTarget() {
    IGameFrame* game = frame();
    const auto point = pointedPoint(target_.lock().get());
    if (!game || !point || !parent()) return;
    const platform::Point global = game->main().localToGlobal(*point);
    const platform::Point local = parent()->globalToLocal(global);
    setPosition(local.x, local.y);
}

}  // namespace orvo
