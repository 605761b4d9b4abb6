#pragma once

#include <string>

#include "map/blockView/ArmatureBodyBlockView.h"

namespace orvo {

// An armature view with named movements: each movement is an armature of its own, named
// assetName + "_" + the movement id ("" shows assetName alone), so changing the movement rebuilds
// the body. Its armature runs on the skeletal runtime's shared clock while it plays.
class AnimatableArmatureBodyBlockView : public ArmatureBodyBlockView {
public:
    using ArmatureBodyBlockView::ArmatureBodyBlockView;

    const std::string& movementID() const { return movementID_; }
    // The animation's speed; walkers set it per step.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double timeScale) { timeScale_ = timeScale; }

    std::string armatureName() const override;

    // Builds the armature of the current movement, then scales and plays it.
    void addBody() override;
    // Takes the armature off the shared clock before it is disposed.
    void removeBody() override;

    // The same movement only re-applies the scale and the speed; another one rebuilds the body.
    virtual void showMovement(const std::string& newMovementID);
    // Puts the armature on the shared clock and plays it at timeScale; move mode plays a view it
    // puts down.
    virtual void playAni();
    // Stops the animation; move mode stops a view it lifts.
    virtual void stopAni();

protected:
    // Sets the movement a view starts with, before it is added.
    void setMovementID(std::string movementID) { movementID_ = std::move(movementID); }

private:
    std::string movementID_;
    double timeScale_ = 1;
};

}  // namespace orvo
