#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "toolkit/display/StageSprite.h"

namespace orvo {

// The tutorial's animated pointer. It never takes touches and is scaled by the screen ratio. On
// reaching the stage it starts its clip and places itself once on its target (it does not follow a
// target that moves later); on leaving it clears the target's filter and stops its clip.
class TapArrow : public StageSprite {
public:
    static constexpr const char* TAP = "TapArrowTap";
    static constexpr const char* DRAG = "TapArrowDrag";
    static constexpr const char* kPointerFrames = "pointer";
    static constexpr double kFps = 30;
    // The pointer hangs this far (times the ratio) above the pointed point.
    static constexpr double kClipDistance = 30;

    // An empty arrowType is TAP.
    explicit TapArrow(std::shared_ptr<platform::DisplayObject> target, std::string arrowType = "");

    std::shared_ptr<platform::DisplayObject> target() const { return target_.lock(); }
    void setTarget(std::shared_ptr<platform::DisplayObject> target) { target_ = std::move(target); }
    const std::string& arrowType() const { return arrowType_; }
    // Null until the arrow reaches the stage, or when the main atlas lacks the frames.
    const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }

    // Where a target is pointed at, in the root's coordinates (the stage's): a map object (an object
    // standing in the farm scene, not inside one of its panels) at its anchor, its position in the
    // scene taken to the screen; anything else at the centre of its bounds. Nothing when the target is
    // missing, has no parent or lies outside the root.
    static std::optional<platform::Point> pointedPoint(const platform::DisplayObject* target);

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void buildClip();
    void stopClip();
    void placeOnTarget();

    std::weak_ptr<platform::DisplayObject> target_;
    std::string arrowType_;
    std::shared_ptr<platform::MovieClip> clip_;
    platform::ScheduleId clipCall_ = 0;
};

}  // namespace orvo
