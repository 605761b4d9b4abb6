#pragma once

#include "map/blockView/AnimatableArmatureBodyBlockView.h"
#include "map/blockView/Commander.h"
#include "map/blockView/IHasCommander.h"

namespace orvo {

// The walkers drawn by armatures (pets, farm animals, trucks, the salesman, shop guests): their
// movement ids "1" walking towards the viewer and "2" away, their pace and their commander. Each
// kind names its rest movement, its pace and how far below its cell's point its body stands.
class ArmatureWalkerView : public AnimatableArmatureBodyBlockView, public IHasCommander {
public:
    static constexpr const char* WALK_FRONT = "1";
    static constexpr const char* WALK_BACK = "2";

    ArmatureWalkerView(std::shared_ptr<Block> block, double speed, std::string restMovementID, double bodyDrop = 0);

    // The armature of the current movement, bodyDrop units below the cell's point.
    void addBody() override;
    // Stops the walk before the body and children go.
    void removed() override;

    const std::string& movementID() const override { return AnimatableArmatureBodyBlockView::movementID(); }
    const std::shared_ptr<platform::DisplayObject>& body() const override { return BlockView::body(); }
    void move(const Route& aStarNodes, double timeScale = 1, CompFunc compFunc = {}) override;
    Commander* commander() override { return &commander_; }
    double speed() const override { return speed_; }
    void setTimeScale(double timeScale) override { AnimatableArmatureBodyBlockView::setTimeScale(timeScale); }
    void walkFront(int dirX = 1) override;
    void walkBack(int dirX = 1) override;
    void idle() override { showMovement(restMovementID_); }
    void setDirX(int dirX) override { BlockView::setDirX(dirX); }

private:
    double speed_;
    std::string restMovementID_;
    double bodyDrop_;
    // Made after the pace, which it reads once.
    Commander commander_;
};

}  // namespace orvo
