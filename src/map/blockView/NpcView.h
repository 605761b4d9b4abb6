#pragma once

#include <memory>

#include "app/ITickable.h"
#include "constant/NpcMovement.h"
#include "map/GridPoint.h"
#include "map/blockView/Commander.h"
#include "map/blockView/FrameClipBodyView.h"
#include "map/blockView/IHasCommander.h"
#include "platform/core/Scheduler.h"

namespace platform {
class Image;
}

namespace orvo {

class Npc;
class NpcLog;

// A villager: a frame-clip walker that stands in front of its house or building, sits, laughs and
// shows a pulsing request bubble while its order waits for the player. Its tick follows its record:
// when the order's wait is over and no lucky spin is owed, the bubble shows; whenever that changes,
// and at the first tick, the villager sits down.
class NpcView : public FrameClipBodyView, public ITickable, public IHasCommander {
public:
    static constexpr const char* WALK_FRONT = NpcMovement::WALK_FRONT;
    static constexpr const char* WALK_BACK = NpcMovement::WALK_BACK;
    static constexpr const char* LAUGH = NpcMovement::LAUGH;
    static constexpr const char* IDLE = NpcMovement::IDLE;
    static constexpr const char* SIT = NpcMovement::SIT;
    // The request bubble's picture beside the villagers' frames.
    static constexpr const char* REQUEST_BUBBLE = "hasOrder";

    explicit NpcView(std::shared_ptr<Block> block);
    ~NpcView() override;

    std::shared_ptr<Npc> npc() const;
    // The view's record as a villager's record.
    std::shared_ptr<NpcLog> npcLog() const;
    // 1 no request, 2 a request (NpcState); 0 before the view is added.
    unsigned state() const { return state_; }
    // The villager's home cell; the scene sets it when it places the villager.
    const GridPoint& homePosition() const { return homePosition_; }
    void setHomePosition(const GridPoint& cell) { homePosition_ = cell; }
    // The hidden request bubble, made when the view is added; none before.
    const std::shared_ptr<platform::Image>& requestBubble() const { return requestBubble_; }
    // Whether the bubble's pulse runs.
    bool pulsing() const { return pulseId_ != 0; }

    // State 1, the rest movement and the hidden bubble.
    void added() override;
    // The bubble and its pulse stop before the walk, the clip and the children go.
    void removed() override;

    void happy();
    void sit();
    // The bubble shows and pulses once a second; a second call keeps the one pulse.
    void showRequest();
    void hideRequest();
    void tick() override;

    const std::string& movementID() const override { return FrameClipBodyView::movementID(); }
    const std::shared_ptr<platform::DisplayObject>& body() const override { return BlockView::body(); }
    void move(const Route& aStarNodes, double timeScale = 1, CompFunc compFunc = {}) override;
    Commander* commander() override { return &commander_; }
    double speed() const override;
    void setTimeScale(double timeScale) override { FrameClipBodyView::setTimeScale(timeScale); }
    void walkFront(int dirX = 1) override;
    void walkBack(int dirX = 1) override;
    void idle() override;
    void setDirX(int dirX) override { BlockView::setDirX(dirX); }

private:
    void makeRequestBubble();
    void pulseRequestBubble();
    void stopPulse();

    unsigned state_ = 0;
    unsigned previousState_ = 0;
    GridPoint homePosition_;
    std::shared_ptr<platform::Image> requestBubble_;
    platform::ScheduleId pulseId_ = 0;
    Commander commander_;
};

}  // namespace orvo
