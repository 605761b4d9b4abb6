#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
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
    // What he asks, in a balloon of the main atlas: its body is its upper BALLOON_BODY_SHARE, its
    // tail's tip at BALLOON_TIP_SHARE of its width on its bottom edge.
    static constexpr const char* QUESTION_TEXT = "광고를 한 편 보시면\n다이아몬드 3개를 드릴게요.\n보시겠어요?";
    static constexpr const char* BALLOON_PICTURE = "salesmanBalloon";
    static constexpr double BALLOON_WIDTH = 460;
    static constexpr double BALLOON_HEIGHT = 200;
    static constexpr double BALLOON_BODY_SHARE = 0.8;
    static constexpr double BALLOON_TIP_SHARE = 0.08;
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
    const std::shared_ptr<platform::TextField>& question() const { return question_; }

    void start() override;

protected:
    void addedToStage() override;

private:
    void addQuestion();
    std::shared_ptr<platform::Button> addButton(const char* text, double fromRight);
    void onYes();
    void onNo();
    static bool isVisitOn(const VungleAdLog& visits, std::int64_t visit);
    static void reward(std::int64_t visit);

    std::shared_ptr<platform::Button> yesBtn_;
    std::shared_ptr<platform::Button> noBtn_;
    std::shared_ptr<platform::TextField> question_;
};

}  // namespace orvo
