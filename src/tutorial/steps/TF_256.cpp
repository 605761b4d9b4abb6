/*
 * Runs a one-second timer that renews itself on a weakly held tree, beside a camera zoom that
 * nothing waits for. The flag shaking_ joins the two hooks: it is set before the first timer and
 * cleared after the words, and each tick tests it.
 */
#include "tutorial/steps/TF_256.h"

#include "app/SuperManager.h"
#include "toolkit/IGameFrame.h"
#include "map/MapView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/manager/MapFinder.h"
#include "platform/core/Scheduler.h"

namespace orvo {

void TF_256::beforeShowWords(CompFunc compFunc) {
    MapView* map = mapView();
    const auto trees = map ? map->finder().getChildrenByClass<FruitTreeView>() : std::vector<std::shared_ptr<FruitTreeView>>{};
    // Without a tree no timer starts, and afterShowWords then finds nothing to lock and just
    // completes.
    if (trees.empty()) {
        compFunc();
        return;
    }
    tree_ = trees.front();
    shaking_ = true;
    shakeEverySecond();
    zoomToView(trees.front(), 1.5, 1);
    delayCall(2, std::move(compFunc));
}

// The next tick is asked for only after both checks, so a cleared flag or a vanished tree ends the
// chain.
void TF_256::shakeEverySecond() {
    delayCall(1, [this] {
        auto tree = tree_.lock();
        if (!shaking_ || !tree) return;
        tree->yoyo();
        shakeEverySecond();
    });
}

// Straightened first, so that a shake stopped half-way leaves no leaning tree.
void TF_256::afterShowWords() {
    // Cleared before the tweens are removed, so that a tick still pending cannot start a new shake
    // on the straightened tree.
    shaking_ = false;
    if (auto tree = tree_.lock()) {
        platform::Scheduler& juggler = SuperManager::gameFrame().juggler();
        if (tree->body()) {
            tree->body()->setSkewX(0);
            // Tweens are removed by their target, so the body and the view each need their own
            // call.
            juggler.removeTweens(tree->body().get());
        }
        juggler.removeTweens(tree.get());
    }
    complete();
}

}  // namespace orvo
