#include "map/blockView/NpcView.h"

#include "data/block/Npc.h"
#include "log/object/NpcLog.h"

namespace orvo {
namespace {

// Villagers 4 and 5 are drawn larger than the others.
bool drawnLarge(const std::shared_ptr<Npc>& npc) { return npc && (npc->id() == 4 || npc->id() == 5); }

constexpr double BODY_SCALE = 1.2;
constexpr double LARGE_BODY_SCALE = 1.4;
constexpr double DEFAULT_SPEED = 0.5;

}  // namespace

NpcView::NpcView(std::shared_ptr<Block> block) : FrameClipBodyView(std::move(block)) {
    setBodyScale(drawnLarge(npc()) ? LARGE_BODY_SCALE : BODY_SCALE);
    setMovementID(IDLE);
}

std::shared_ptr<Npc> NpcView::npc() const { return std::dynamic_pointer_cast<Npc>(block()); }

std::shared_ptr<NpcLog> NpcView::npcLog() const { return std::dynamic_pointer_cast<NpcLog>(hasBlock()); }

double NpcView::speed() const {
    const auto definition = npc();
    return definition ? definition->speed() : DEFAULT_SPEED;
}

void NpcView::happy() {
    setTimeScale(1);
    showMovement(LAUGH);
}

void NpcView::sit() {
    setTimeScale(1);
    showMovement(SIT);
}

void NpcView::idle() {
    setTimeScale(1);
    showMovement(IDLE);
}

void NpcView::walkFront(int dirX) {
    setDirX(dirX);
    showMovement(WALK_FRONT);
}

void NpcView::walkBack(int dirX) {
    setDirX(dirX);
    showMovement(WALK_BACK);
}

}  // namespace orvo
