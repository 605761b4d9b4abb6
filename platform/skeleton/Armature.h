#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Animatable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/ArmatureDisplay.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Slot.h"

namespace platform {

// A posed, animated instance of an armature description. Built by SkeletonFactory; advanced by a
// WorldClock (or by its parent when it sits in a slot). It sends "complete" when a movement that does
// not loop ends, "loopComplete" at every end of a looping one (data: the movement name) and "frameEvent"
// for every event keyframe passed (data: the event name, a std::string).
class Armature : public EventDispatcher, public Animatable, public std::enable_shared_from_this<Armature> {
public:
    static constexpr const char* kComplete = "complete";
    static constexpr const char* kLoopComplete = "loopComplete";
    static constexpr const char* kFrameEvent = "frameEvent";

    // Use create(); the skeleton stays alive as long as the armature.
    Armature(std::shared_ptr<const SkeletonData> skeleton, const ArmatureData& data);
    static std::shared_ptr<Armature> create(std::shared_ptr<const SkeletonData> skeleton, const ArmatureData& data);
    ~Armature() override;

    const std::string& name() const { return data_.name; }
    const std::shared_ptr<ArmatureDisplay>& display() const { return display_; }
    Animation& animation() { return animation_; }
    const Animation& animation() const { return animation_; }

    // Null for an unknown name.
    Slot* getSlot(const std::string& name) const;
    Bone* getBone(const std::string& name) const;
    const std::vector<std::unique_ptr<Bone>>& bones() const { return bones_; }
    // In drawing order (ascending z).
    const std::vector<std::unique_ptr<Slot>>& slots() const { return slots_; }

    // Advances the animation, then the child armatures of every slot by the same time at this
    // armature's time scale. Does nothing once disposed.
    void advanceTime(double seconds) override;
    // Stops, drops every listener, disposes the child armatures and the display. Safe to call again.
    // Disposing the display through the display tree counts as disposing the armature.
    void dispose();
    bool isDisposed() const { return disposed_ || display_->isDisposed(); }

    // Building, used by SkeletonFactory: slots in any order, then finishBuild once.
    void addSlot(std::unique_ptr<Slot> slot);
    void finishBuild();
    // Lays the bones' world transforms and places every slot.
    void updateWorld();

protected:
    std::shared_ptr<void> retainDuringDispatch() override;

private:
    std::shared_ptr<const SkeletonData> skeleton_;
    const ArmatureData& data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::shared_ptr<ArmatureDisplay> display_ = std::make_shared<ArmatureDisplay>();
    Animation animation_;
    bool disposed_ = false;
};

}  // namespace platform
