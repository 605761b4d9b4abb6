/*
 * Drives a villager from its record and carries the bubble that announces a waiting order. A tick
 * compares the record's state with the previous one and, on a change, shows or hides the bubble
 * and seats the villager. Poses go through showMovement, routes through the commander, and the
 * bubble's pulse through a repeating call whose id is pulseId_, 0 when none runs. Adding the view
 * resets its states and makes the bubble; removing it undoes this in a fixed order.
 */
#include "map/blockView/NpcView.h"

#include "app/SuperManager.h"
#include "constant/NpcState.h"
#include "data/block/Npc.h"
#include "log/object/NpcLog.h"
#include "platform/display/Image.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {
namespace {

// Villagers 4 and 5 are drawn larger than the others.
bool drawnLarge(const std::shared_ptr<Npc>& npc) { return npc && (npc->id() == 4 || npc->id() == 5); }

constexpr double BODY_SCALE = 1.2;
constexpr double LARGE_BODY_SCALE = 1.4;
constexpr double DEFAULT_SPEED = 0.5;
// The bubble swells to 1.1 and back within a fifth of a second, once a second.
constexpr double PULSE_SECONDS = 1;
constexpr double PULSE_STEP_SECONDS = 0.1;
constexpr double PULSE_SCALE = 1.1;

}  // namespace

NpcView::NpcView(std::shared_ptr<Block> block) : FrameClipBodyView(std::move(block)), commander_(*this, *this) {
    setBodyScale(drawnLarge(npc()) ? LARGE_BODY_SCALE : BODY_SCALE);
}

NpcView::~NpcView() {
    if (pulseId_ && SuperManager::hasGameFrame()) juggler().removeByID(pulseId_);
}

std::shared_ptr<Npc> NpcView::npc() const { return std::dynamic_pointer_cast<Npc>(block()); }

std::shared_ptr<NpcLog> NpcView::npcLog() const { return std::dynamic_pointer_cast<NpcLog>(hasBlock()); }

double NpcView::speed() const {
    const auto definition = npc();
    return definition ? definition->speed() : DEFAULT_SPEED;
}

void NpcView::added() {
    state_ = NpcState::IDLE;
    // 0 matches neither state a tick can pick, so the first tick with a record after each adding
    // counts as a change.
    previousState_ = 0;
    idle();
    FrameClipBodyView::added();
    if (!requestBubble_) makeRequestBubble();
}

void NpcView::removed() {
    // This must run while the bubble still exists: without one hideRequest returns early and would
    // leave the pulse call scheduled.
    hideRequest();
    commander_.stop();
    FrameClipBodyView::removed();
    requestBubble_.reset();
}

void NpcView::makeRequestBubble() {
    const auto texture = assetHelper() ? assetHelper()->getTexture(REQUEST_BUBBLE) : nullptr;
    if (!texture) return;
    requestBubble_ = std::make_shared<platform::Image>(texture);
    if (const auto pivot = assetHelper()->getTexturePivot(REQUEST_BUBBLE)) requestBubble_->setPivot(pivot->x, pivot->y);
    const auto definition = npc();
    // The y axis points down, so a villager 80 units tall gets its bubble at -80, above its
    // anchor.
    requestBubble_->setPosition(0, definition ? -definition->tall() : 0);
    requestBubble_->setVisible(false);
    addChild(requestBubble_);
}

void NpcView::happy() {
    // The time scale is set before showMovement, which reads it for the clip's frame rate; at 1
    // the clip runs at 30 frames a second.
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

// Unlike the poses above, walking leaves the time scale as it is, so the clip keeps the pace
// already set.
void NpcView::walkFront(int dirX) {
    setDirX(dirX);
    showMovement(WALK_FRONT);
}

void NpcView::walkBack(int dirX) {
    setDirX(dirX);
    showMovement(WALK_BACK);
}

void NpcView::move(const Route& aStarNodes, double timeScale, CompFunc compFunc) {
    commander_.move(aStarNodes, timeScale, std::move(compFunc));
}

void NpcView::showRequest() {
    if (!requestBubble_) return;
    requestBubble_->setVisible(true);
    if (pulseId_) return;
    pulseId_ = juggler().repeatCall(
        [weak = weakSelf<NpcView>()] {
            if (const auto self = weak.lock()) self->pulseRequestBubble();
        },
        PULSE_SECONDS);
}

void NpcView::hideRequest() {
    if (!requestBubble_) return;
    stopPulse();
    requestBubble_->setVisible(false);
}

void NpcView::stopPulse() {
    if (SuperManager::hasGameFrame()) {
        juggler().removeTweens(requestBubble_.get());
        if (pulseId_) juggler().removeByID(pulseId_);
    }
    pulseId_ = 0;
}

// A rebuilt clip lands on top of the view's children, so the bubble comes to the front first.
void NpcView::pulseRequestBubble() {
    if (!requestBubble_) return;
    setChildIndex(requestBubble_.get(), numChildren() - 1);
    // Each pulse starts from scale 1, because stopPulse can remove the tweens halfway and leave
    // the bubble enlarged.
    requestBubble_->setScale(1);
    juggler().tween(requestBubble_, PULSE_STEP_SECONDS, {{"scale", PULSE_SCALE}});
    platform::TweenOptions back;
    // The return waits for the swelling to end: up to 1.1 in the first 0.1 second, back to 1 by
    // 0.2.
    back.delaySeconds = PULSE_STEP_SECONDS;
    juggler().tween(requestBubble_, PULSE_STEP_SECONDS, {{"scale", 1}}, back);
}

void NpcView::tick() {
    const auto record = npcLog();
    if (!record) return;
    // A finished order with a spin still owed counts as IDLE, so the bubble stays hidden until the
    // spin is gone.
    const unsigned next = record->isComplete() && !record->hasSpin() ? NpcState::REQUEST : NpcState::IDLE;
    if (next != previousState_) {
        if (next == NpcState::REQUEST) {
            showRequest();
        } else {
            hideRequest();
        }
        sit();
    }
    state_ = next;
    previousState_ = next;
}

}  // namespace orvo
