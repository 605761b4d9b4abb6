#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/GridPoint.h"
#include "map/blockView/FrameClipBodyView.h"
#include "map/blockView/IHasCommander.h"

namespace orvo {

class Npc;
class NpcLog;

// A villager: a frame-clip walker that stands in front of its house or building, sits, laughs and
// shows a pulsing request bubble while it has an order ready.
//
// To be filled with walking: the walk, the tick that follows the villager's record and the request
// bubble. Until then the villager stands in its rest movement ("4").
class NpcView : public FrameClipBodyView, public ITickable, public IHasCommander {
public:
    static constexpr const char* WALK_FRONT = "1";
    static constexpr const char* WALK_BACK = "2";
    static constexpr const char* LAUGH = "3";
    static constexpr const char* IDLE = "4";
    static constexpr const char* SIT = "5";

    explicit NpcView(std::shared_ptr<Block> block);

    std::shared_ptr<Npc> npc() const;
    // The view's record as a villager's record.
    std::shared_ptr<NpcLog> npcLog() const;
    // 1 no request, 2 a request; 0 before the view is added.
    unsigned state() const { return state_; }
    // The villager's home cell; the scene sets it when it places the villager.
    const GridPoint& homePosition() const { return homePosition_; }
    void setHomePosition(const GridPoint& cell) { homePosition_ = cell; }

    void happy();
    void sit();
    void showRequest() {}
    void hideRequest() {}
    void tick() override {}

    const std::string& movementID() const override { return FrameClipBodyView::movementID(); }
    const std::shared_ptr<platform::DisplayObject>& body() const override { return BlockView::body(); }
    void move(const Route&, double = 1, CompFunc = {}) override {}
    Commander* commander() override { return nullptr; }
    double speed() const override;
    void setTimeScale(double timeScale) override { FrameClipBodyView::setTimeScale(timeScale); }
    void walkFront(int dirX = 1) override;
    void walkBack(int dirX = 1) override;
    void idle() override;
    void setDirX(int dirX) override { BlockView::setDirX(dirX); }

private:
    unsigned state_ = 0;
    GridPoint homePosition_;
};

}  // namespace orvo
