#pragma once

#include <string>

#include "map/blockView/BlockView.h"
#include "platform/core/Scheduler.h"

namespace platform {
class MovieClip;
}

namespace orvo {

class TextureAssetHelper;

// A view whose body is a looping frame clip: the frames of the current movement are the textures
// whose names begin with the definition's assetName + "." + movementID, played at 30 x timeScale
// frames a second on the game's scheduler. Villagers are drawn this way.
class FrameClipBodyView : public BlockView {
public:
    static constexpr double FRAMES_PER_SECOND = 30;

    using BlockView::BlockView;
    ~FrameClipBodyView() override;

    TextureAssetHelper* assetHelper() const { return assetHelper_; }
    void setAssetHelper(TextureAssetHelper* helper) { assetHelper_ = helper; }
    const std::string& movementID() const { return movementID_; }
    void setMovementID(std::string movementID) { movementID_ = std::move(movementID); }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double timeScale) { timeScale_ = timeScale; }
    // The frames' name prefix of the current movement.
    std::string framePrefix() const;

    // Builds the clip of the current movement (once); no frames, no body.
    void addBody() override;
    // Takes the clip off the scheduler before it is disposed.
    void removeBody() override;
    // The same movement only updates the frame rate and the scale; another one rebuilds the clip.
    virtual void showMovement(const std::string& newMovementID);
    const ExAssetManager* bodyAssetManager() const override;

private:
    platform::MovieClip* clip() const;

    TextureAssetHelper* assetHelper_ = nullptr;
    std::string movementID_;
    double timeScale_ = 1;
    platform::ScheduleId clipCall_ = 0;
};

}  // namespace orvo
