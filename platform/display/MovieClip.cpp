/*
 * Turns elapsed time into a frame number and shows that frame by setting the texture of the
 * underlying image. advanceTime() gathers seconds in frameTime_ and spends them one frame at a
 * time, while setCurrentFrame() starts the chosen frame afresh.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

namespace platform {

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(std::max(0.0, fps)) {}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    currentFrame_ = std::clamp(frame, 0, numFrames() - 1);
    frameTime_ = 0;
    setTexture(frames_[std::size_t(currentFrame_)]);
}

void MovieClip::setFps(double fps) { fps_ = std::max(0.0, fps); }

bool MovieClip::isComplete() const {
    return !loop_ && !frames_.empty() && currentFrame_ == numFrames() - 1 && fps_ > 0 && frameTime_ >= 1.0 / fps_;
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

// Example: at 10 frames a second, 0.25 seconds from the start of frame 0 leads to frame 2 with
// about 0.05 seconds left over.
void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.empty() || fps_ <= 0 || seconds <= 0 || isDisposed() || isComplete()) return;
    const double frameDuration = 1.0 / fps_;
    const int before = currentFrame_;
    bool completed = false;
    frameTime_ += seconds;
    while (frameTime_ >= frameDuration) {
        if (currentFrame_ == numFrames() - 1) {
            completed = true;
            if (!loop_) break;  // stays on the last frame with its time used up: complete
            currentFrame_ = 0;
        } else {
            ++currentFrame_;
        }
        frameTime_ -= frameDuration;
    }
    if (currentFrame_ != before) setTexture(frames_[std::size_t(currentFrame_)]);
    // Sent after the frame and texture are settled, so a listener sees the final state. One long
    // step that wraps several times still sends it once.
    if (completed) dispatchEventWith("complete");
}

}  // namespace platform
