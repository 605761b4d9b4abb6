#pragma once

#include <functional>
#include <memory>
#include <string>

#include "map/blockView/BlockView.h"
#include "platform/display/Button.h"
#include "tutorial/TFunc.h"

namespace orvo {

class CostWindow;

// What many step scripts do alike, over the step base: find a map object, bring the camera to it,
// clear the window layer, wait for a panel's "ready" and hand over to a level-up. Each helper keeps
// the base's rule that a missing object is never waited for: the continuation runs at once.
class ScriptStep : public TFunc {
protected:
    // call wrapped, as guarded does, for a callback that receives a value (an entered text, the costs
    // paid): it runs only while the step is live.
    template <class Value>
    std::function<void(const Value&)> guardedWith(std::function<void(const Value&)> call) const {
        auto received = std::make_shared<Value>();
        CompFunc run = guarded([call = std::move(call), received] { call(*received); });
        return [received, run](const Value& value) {
            *received = value;
            run();
        };
    }
    // The camera to the view's position; then, while live, when given. At once without a view.
    void zoomToView(const std::shared_ptr<platform::DisplayObject>& view, double scaleRatio, double factor,
                    CompFunc then = {});
    // Every window closes from the top down; then runs once the layer is empty (at once if it is).
    void closeEveryWindow(CompFunc then);
    // Every window closes; the step completes once the layer is empty (at once if it is).
    void completeOnceWindowsClosed();
    // Which panels' "ready" a wait at the root stops there: none, the awaited one, or every one
    // that arrives while it waits (the awaited one included).
    enum class StopReady { None, Awaited, Every };
    // The first "ready" of a panel that passes the test reaches the root: then runs.
    void waitForPanelReadyAtRoot(PanelTest isWanted, StopReady stop, CompFunc then);
    // A tap on the view (its own action runs as usual), then; completes at once without a view.
    void waitForTapOrComplete(const std::shared_ptr<BlockView>& view, CompFunc then);
    // Points at the shop guest of the view key; its bar's "ready" (the player's tap on the guest)
    // completes the step, which completes at once without the guest.
    void completeOnceTheGuestsBarIsUp(const std::string& guestKey);
    // The level-up hand-over: level-ups on and the HUD refreshed, so that the experience gauge asks for
    // the level-up once its tween passes the level's span; the runner completes or replaces the step
    // after the level-up window. When the player's experience does not reach the span no level-up
    // can come, and the step completes once the gauge's tween has ended.
    void handOverToLevelUp(bool announceFirst);
    static bool bringsLevelUp();
    // The pay button a cost window shows: apply when the player holds the costs, else its diamond
    // button; pointing at the hidden one would leave the player nothing to tap.
    static std::shared_ptr<platform::DisplayObject> shownPayButton(const CostWindow& window);
    // Announces the inventory change on the root: the HUD's gauges refresh.
    static void announceInventoryChange();
};

}  // namespace orvo
