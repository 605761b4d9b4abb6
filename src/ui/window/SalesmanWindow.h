#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Button.h"
#include "ui/window/Window.h"

namespace orvo {

class Me;
class VungleAdLog;

// The travelling salesman's offer, over the farm. "네" plays a rewarded video and then gives the
// player 3 diamonds, shown in the gain window, after which the salesman walks off; "아니오" sends him
// away at once. Either way his visit ends in the same step as the reward (if any), journalled: he
// comes back no sooner than ten minutes later. A failed video changes nothing and he stays. A visit
// pays once, however many of its videos answer.
class SalesmanWindow : public Window {
public:
    static constexpr const char* YES_TEXT = "네";
    static constexpr const char* NO_TEXT = "아니오";
    static constexpr const char* PLACEMENT = "salesman";
    static constexpr const char* GAIN_TEXT = "보상";
    static constexpr int REWARD_DIA = 3;
    // Seconds before the salesman may come again.
    static constexpr std::int64_t NEXT_VISIT_DELAY = 600;

    // -1 x -1: the whole screen.
    SalesmanWindow(int pw, int ph);
    ~SalesmanWindow() override;

    // The visit is over: the visitor record no longer counts him as on the farm and bars his next
    // visit until now + 600 s, and is journalled.
    static void endVisit(Me& me, std::int64_t now);
    // The salesman walks off the farm, when there is a farm.
    static void walkOff();

    // Null until the window has started.
    const std::shared_ptr<platform::Button>& yesBtn() const { return yesBtn_; }
    const std::shared_ptr<platform::Button>& noBtn() const { return noBtn_; }

    void start() override;

protected:
    void addedToStage() override;

private:
    std::shared_ptr<platform::Button> addButton(const char* text, double fromRight);
    void onYes();
    void onNo();
    static bool isVisitOn(const VungleAdLog& visits, std::int64_t visit);
    static void reward(std::int64_t visit);

    std::shared_ptr<platform::Button> yesBtn_;
    std::shared_ptr<platform::Button> noBtn_;
};

}  // namespace orvo
