#pragma once

#include <memory>
#include <vector>

#include "platform/core/Animatable.h"
#include "platform/display/Image.h"

namespace platform {

// An image that steps through textures at a frame rate. It moves only when advanced: add it to the
// animation scheduler. "complete" is sent when the last frame has had its time (on every round
// when looping; a clip that does not loop stops on its last frame).
class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12);

    int numFrames() const { return int(frames_.size()); }
    int currentFrame() const { return currentFrame_; }
    void setCurrentFrame(int frame);
    double fps() const { return fps_; }
    void setFps(double fps);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool isPlaying() const { return playing_; }
    // A clip that does not loop is complete on its last frame, once that frame's time is up.
    bool isComplete() const;
    double totalTime() const { return fps_ > 0 ? numFrames() / fps_ : 0; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    // Back to the first frame, not playing.
    void stop();

    void advanceTime(double seconds) override;

private:
    std::vector<std::shared_ptr<Texture>> frames_;
    double fps_;
    double frameTime_ = 0;  // time spent on the current frame
    int currentFrame_ = 0;
    bool loop_ = true;
    bool playing_ = true;
};

}  // namespace platform
