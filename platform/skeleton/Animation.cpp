/*
 * Turns elapsed seconds into a playhead in frames, bone and slot poses, and events. Choosing a
 * movement goes through start(), which caches one timeline pointer per bone and slot, in the
 * armature's order, and poses at once. advanceTime() gathers the events passed, moves the
 * playhead, poses, and only then dispatches, because a listener may choose another movement or
 * dispose the armature. A changed generation_ tells dispatch() that a movement was started
 * meanwhile, even the same one.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/skeleton/Armature.h"

namespace platform {

namespace {

// A huge step over a short looping movement (the game coming back after a long pause) replays at most
// this many loops; the rest are skipped without events.
constexpr int kMaxLoopsPerAdvance = 64;

double lerp(double a, double b, double ratio) { return a + (b - a) * ratio; }

// Rotation is blended as a plain number: halfway from 170 to -170 degrees is 0, not 180.
BoneTransform interpolate(const BoneTransform& a, const BoneTransform& b, double ratio) {
    return {lerp(a.x, b.x, ratio),           lerp(a.y, b.y, ratio),           lerp(a.rotation, b.rotation, ratio),
            lerp(a.scaleX, b.scaleX, ratio), lerp(a.scaleY, b.scaleY, ratio), lerp(a.alpha, b.alpha, ratio)};
}

// A bone without keys gets the identity offset, which leaves its setup pose. Outside the keys the
// first or last pose holds, so the search below has a key on both sides. With linear keys at 0, 10
// and 20, position 12.5 blends the last two at ratio 0.25.
BoneTransform sampleBone(const BoneTimeline* timeline, double position) {
    if (!timeline || timeline->frames.empty()) return {};
    const auto& frames = timeline->frames;
    if (position <= frames.front().t) return frames.front().transform;
    if (position >= frames.back().t) return frames.back().transform;
    const auto next = std::upper_bound(frames.begin(), frames.end(), position,
                                       [](double p, const BoneKeyframe& frame) { return p < frame.t; });
    const BoneKeyframe& before = *(next - 1);
    // A key without tween holds its pose until the next one; the time test keeps the division
    // below from dividing by zero.
    if (before.tween == Tween::None || next->t <= before.t) return before.transform;
    return interpolate(before.transform, next->transform, (position - before.t) / (next->t - before.t));
}

const BoneTimeline* findBoneTimeline(const AnimationData& animation, const std::string& bone) {
    for (const BoneTimeline& timeline : animation.boneTimelines) {
        if (timeline.bone == bone) return &timeline;
    }
    return nullptr;
}

const SlotTimeline* findSlotTimeline(const AnimationData& animation, const std::string& slot) {
    for (const SlotTimeline& timeline : animation.slotTimelines) {
        if (timeline.slot == slot) return &timeline;
    }
    return nullptr;
}

}  // namespace

Animation::Animation(Armature& armature, const ArmatureData& data, double frameRate)
    : armature_(armature), data_(data), frameRate_(frameRate) {
    for (const AnimationData& animation : data.animations) movementList_.push_back(animation.name);
}

void Animation::play() {
    if (!current_) {
        if (!data_.animations.empty()) start(data_.animations.front(), 0, true);
        return;
    }
    if (complete_) {
        start(*current_, 0, true);
        return;
    }
    playing_ = true;
}

bool Animation::gotoAndPlay(const std::string& name) {
    const AnimationData* animation = data_.findAnimation(name);
    if (!animation) {
        logWarning("armature \"" + data_.name + "\" has no movement \"" + name + "\"");
        return false;
    }
    start(*animation, 0, true);
    return true;
}

bool Animation::gotoAndStop(const std::string& name, double seconds) {
    const AnimationData* animation = data_.findAnimation(name);
    if (!animation) {
        logWarning("armature \"" + data_.name + "\" has no movement \"" + name + "\"");
        return false;
    }
    // At 24 frames per second, 0.5 seconds is frame 12; timeScale_ plays no part.
    start(*animation, std::clamp(seconds * frameRate_, 0.0, animation->duration), false);
    return true;
}

void Animation::start(const AnimationData& animation, double position, bool playing) {
    current_ = &animation;
    lastAnimationName_ = animation.name;
    position_ = position;
    playing_ = playing;
    complete_ = false;
    ++generation_;
    boneTimelines_.clear();
    for (const auto& bone : armature_.bones()) boneTimelines_.push_back(findBoneTimeline(animation, bone->name()));
    slotTimelines_.clear();
    for (const auto& slot : armature_.slots()) {
        slot->resetToSetup();
        slotTimelines_.push_back(findSlotTimeline(animation, slot->name()));
    }
    applyPose();
}

void Animation::applyPose() {
    const auto& bones = armature_.bones();
    const auto& slots = armature_.slots();
    // No movement has been chosen when the armature is first posed, so bones take their setup pose
    // and slots are left alone.
    const bool posed = current_ && boneTimelines_.size() == bones.size() && slotTimelines_.size() == slots.size();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i]->applyOffset(posed ? sampleBone(boneTimelines_[i], position_) : BoneTransform{});
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A slot the movement does not key keeps what its owner chose.
        const SlotTimeline* timeline = posed ? slotTimelines_[i] : nullptr;
        if (!timeline) continue;
        // Rebuilt from the setup values each time, so jumping backwards works. Display and
        // visibility carry over separately: display 1 keyed at 0 and visible false keyed at 5 give
        // display 1, hidden, at 6.
        int display = slots[i]->setupDisplayIndex();
        bool visible = true;
        for (const SlotKeyframe& frame : timeline->frames) {
            if (frame.t > position_) break;
            if (frame.display) display = *frame.display;
            if (frame.visible) visible = *frame.visible;
        }
        slots[i]->applyKeyframes(display, visible);
    }
    armature_.updateWorld();
}

void Animation::advanceTime(double seconds) {
    if (!current_ || !playing_) return;
    const double step = seconds * frameRate_ * timeScale_;
    // Written this way round, the test also rejects NaN.
    if (!(step > 0)) return;
    std::vector<PendingEvent> events;
    const double duration = current_->duration;
    double from = position_;
    double to = from + step;
    if (!current_->loop) {
        if (to >= duration) {
            // The last step includes the end: from 8 in a 10-frame movement, a step of 5 collects
            // 8 through 10, then adds "complete".
            collectEvents(from, duration, true, events);
            to = duration;
            playing_ = false;
            complete_ = true;
            events.push_back({Armature::kComplete, current_->name});
        } else {
            collectEvents(from, to, false, events);
        }
    } else if (duration <= 0) {
        to = 0;  // a one-pose movement has nothing to repeat
    } else {
        // The end counts as frame 0 of the next loop. With 10 frames, going from 8 by 15 collects
        // 8 to 10, 0 to 10 and 0 to 3, with a "loopComplete" after each of the first two.
        for (int loops = 0; to >= duration && loops < kMaxLoopsPerAdvance; ++loops) {
            collectEvents(from, duration, false, events);
            events.push_back({Armature::kLoopComplete, current_->name});
            to -= duration;
            from = 0;
        }
        // Only true when the loop limit was reached: with 3 frames and a target of 200, 64 loops
        // leave 8, and the playhead lands on 2.
        if (to >= duration) to = std::fmod(to, duration);
        collectEvents(from, to, false, events);
    }
    position_ = to;
    applyPose();
    dispatch(events);
}

// Without includeEnd the range leaves out its end, so an event at 5 is sent once, by the step from
// 5 to 10 and not by the one from 0 to 5.
void Animation::collectEvents(double from, double to, bool includeEnd, std::vector<PendingEvent>& out) const {
    for (const FrameEventData& event : current_->events) {
        if (event.t >= from && (event.t < to || (includeEnd && event.t == to))) {
            out.push_back({Armature::kFrameEvent, event.name});
        }
    }
}

// A stop() from a listener does not change generation_, so the remaining events still go out.
void Animation::dispatch(const std::vector<PendingEvent>& events) {
    const std::uint64_t generation = generation_;
    for (const PendingEvent& event : events) {
        if (armature_.isDisposed() || generation != generation_) return;
        armature_.dispatchEventWith(event.type, false, event.name);
    }
}

}  // namespace platform
