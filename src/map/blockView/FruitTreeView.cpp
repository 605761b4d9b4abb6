/*
 * Shows a tree's record as one of three pictures and plays the tree's touch and shake motions. A
 * tick advances the record, turns its regrowth ratio into a state and swaps the body when the
 * picture has to change. Press, release and shake all tween that same body, so each clears the
 * running tweens before it starts its own.
 */
#include "map/blockView/FruitTreeView.h"

#include <numbers>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/block/FruitTree.h"
#include "data/item/Fruit.h"
#include "log/object/FruitTreeLog.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Transitions.h"

namespace orvo {
namespace {

// Units per cell of depth that the picture's anchor moves down.
constexpr double FOOT_DROP_PER_CELL = 25;
// At least this share of the capacity counts as full.
constexpr double FULL_RATIO = 0.5;
constexpr double PRESS_SECONDS = 0.05;
constexpr double RELEASE_SECONDS = 0.2;

// The shake: the horizontal skew swings to each angle (degrees) over its time, starting after its delay.
struct Swing {
    double degrees, delay, seconds;
};
constexpr Swing SHAKE[] = {{8, 0, 0.04}, {-8, 0.04, 0.08}, {8, 0.12, 0.08}, {-8, 0.2, 0.08}, {0, 0.24, 0.04}};

}  // namespace

std::shared_ptr<FruitTree> FruitTreeView::fruitTree() const { return std::dynamic_pointer_cast<FruitTree>(block()); }

std::shared_ptr<IFruitMaker> FruitTreeView::fruitMaker() const { return fruitTree(); }

std::shared_ptr<Fruit> FruitTreeView::fruit() const {
    const auto tree = fruitTree();
    const auto gain = tree ? tree->fruitGain() : nullptr;
    return gain ? SuperManager::dataManager().getDataByKeyAs<Fruit>(gain->key()) : nullptr;
}

int FruitTreeView::duration() const {
    const auto tree = fruitTree();
    return tree ? tree->duration() : 0;
}

void FruitTreeView::addBody() {
    if (body()) return;
    ImageBodyView::addBody();
    if (!body() || !block()) return;
    // Pivot and position move by the same amount, so at scale 1 the picture stays in place while
    // scaling and skewing work about the lower point. A depth of 4 cells gives 100 units.
    const double drop = block()->h() * FOOT_DROP_PER_CELL;
    body()->setPivotY(body()->pivotY() + drop);
    body()->setY(body()->y() + drop);
    applyScale();
}

void FruitTreeView::added() {
    // No state that a tick finds is 0, so the next tick counts as a change.
    previousState_ = 0;
    ImageBodyView::added();
}

void FruitTreeView::removed() {
    sparkle_.cancel();
    ImageBodyView::removed();
}

unsigned FruitTreeView::stateOf(const FruitTreeLog& log) {
    // A ratio of 0 gives LARGE, 0.2 gives HALF and 0.5 already gives FULL.
    const double ratio = log.regenRatio();
    if (ratio >= FULL_RATIO) return FULL;
    return ratio > 0 ? HALF : LARGE;
}

std::string FruitTreeView::suffixOf(unsigned state) {
    switch (state) {
        case FULL: return "5";
        case HALF: return "4";
        default: return "3";
    }
}

void FruitTreeView::tick() {
    if (isDisposed() || !fruitTreeLog_) return;
    fruitTreeLog_->tick();
    state_ = stateOf(*fruitTreeLog_);
    if (fruitTreeLog_->isFertilized()) sparkle_.show(*this);
    if (state_ != previousState_) showSuffix(suffixOf(state_));
    previousState_ = state_;
}

void FruitTreeView::showSuffix(const std::string& suffix) {
    // The suffix starts as "3", so a first tick that finds no fruit keeps the body already built.
    if (suffix == suffix_) return;
    suffix_ = suffix;
    // Tweens started on the old picture would otherwise run on after it has been replaced.
    if (body() && SuperManager::hasGameFrame()) juggler().removeTweens(body().get());
    removeBody();
    addBody();
}

void FruitTreeView::skip() {
    // Completeness is judged by the state of the last tick; the record is not asked again.
    if (isComplete()) return;
    dispatchEventWith(SKIP_COMPLETE, true);
    if (fruitTreeLog_) fruitTreeLog_->skip(SuperManager::ticker().currentTime());
}

void FruitTreeView::yoyo() {
    if (!body()) return;
    juggler().removeTweens(body().get());
    for (const Swing& swing : SHAKE) {
        platform::TweenOptions options;
        options.delaySeconds = swing.delay;
        // All swings are queued at once, their delays counted from now. The skew is in radians, so
        // 8 degrees become about 0.14.
        juggler().tween(body(), swing.seconds, {{"skewX", swing.degrees * std::numbers::pi / 180}}, options);
    }
}

void FruitTreeView::showTouchBegan() {
    if (!body()) return;
    juggler().removeTweens(body().get());
    // The press starts from the normal scale even when it interrupts a release halfway.
    applyScale();
    tweenBodyScale(PRESSED_SCALE, PRESS_SECONDS, std::string(platform::Transitions::LINEAR), false);
}

void FruitTreeView::showTouchEnded() {
    if (!body()) return;
    juggler().removeTweens(body().get());
    tweenBodyScale(1, RELEASE_SECONDS, std::string(platform::Transitions::EASE_OUT_BACK), true);
}

// To share x the normal scale (bodyScale, mirrored as the view faces); settle sets the normal
// scale exactly at the end.
void FruitTreeView::tweenBodyScale(double share, double seconds, const std::string& transition, bool settle) {
    platform::TweenOptions options;
    options.transition = transition;
    if (settle) {
        // The weak reference lets the view go while the tween still runs, and a disposed view is
        // left alone.
        options.onComplete = [weak = weakSelf<FruitTreeView>()] {
            if (const auto view = weak.lock(); view && !view->isDisposed()) view->applyScale();
        };
    }
    // With a body scale of 1 and dirX -1, a share of 0.9 gives scaleX -0.9 and scaleY 0.9.
    juggler().tween(body(), seconds,
                    {{"scaleX", share * bodyScale() * dirX()}, {"scaleY", share * bodyScale()}}, options);
}

}  // namespace orvo
