#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

namespace platform {

class Armature;

// Plays the named movements of one armature. Times given in seconds run at the skeleton's frame rate
// multiplied by timeScale.
class Animation {
public:
    Animation(Armature& armature, const ArmatureData& data, double frameRate);

    // The movement names in file order.
    const std::vector<std::string>& movementList() const { return movementList_; }
    bool hasAnimation(const std::string& name) const { return data_.findAnimation(name) != nullptr; }

    // Resumes the current movement, restarts a finished one, or starts the first one when none was
    // chosen yet.
    void play();
    // Start from the first frame. An unknown name is logged and changes nothing (false).
    bool gotoAndPlay(const std::string& name);
    // Show the pose at that time (clamped to the movement) and stay there.
    bool gotoAndStop(const std::string& name, double seconds = 0);
    void stop() { playing_ = false; }

    // A negative scale counts as 0 (paused).
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 0; }
    bool isPlaying() const { return playing_; }
    // True once a movement that does not loop has reached its end.
    bool isComplete() const { return complete_; }
    const std::string& lastAnimationName() const { return lastAnimationName_; }
    // Seconds into the current movement, at time scale 1.
    double currentTime() const { return position_ / frameRate_; }

    // Moves the playhead, poses the armature, then sends the frame events, "loopComplete" and
    // "complete" it passed. A listener that switches the movement or disposes the armature ends the
    // sending of the rest.
    void advanceTime(double seconds);
    // Poses the armature at the playhead.
    void applyPose();

private:
    struct PendingEvent {
        std::string type;
        std::string name;
    };

    void start(const AnimationData& animation, double position, bool playing);
    void collectEvents(double from, double to, bool includeEnd, std::vector<PendingEvent>& out) const;
    void dispatch(const std::vector<PendingEvent>& events);

    Armature& armature_;
    const ArmatureData& data_;
    double frameRate_;
    std::vector<std::string> movementList_;
    const AnimationData* current_ = nullptr;
    // The current movement's timeline of each bone and slot (null: none), looked up once per start
    // rather than by name on every frame.
    std::vector<const BoneTimeline*> boneTimelines_;
    std::vector<const SlotTimeline*> slotTimelines_;
    std::string lastAnimationName_;
    double position_ = 0;  // frames
    double timeScale_ = 1;
    bool playing_ = false;
    bool complete_ = false;
    // Changes whenever the movement is chosen again, so that a listener's switch is noticed.
    std::uint64_t generation_ = 0;
};

}  // namespace platform
