#pragma once

#include <memory>

#include "data/meta/QuestGoal.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "ui/window/Panel.h"

namespace orvo {

class DialogAtlas;

// The hint balloon of a quest goal: the goal's hint text and a go button, drawn above and around
// its anchor (the panel's origin). It pops up from a tenth of its size and takes no touch until the
// pop has ended. The go button sends HINT_GO_TRIGGERED on the balloon, then the balloon goes.
class QuestGoalHintPanel : public Panel {
public:
    static constexpr const char* BACK = "quest_hint_back.png";
    static constexpr const char* GO_BUTTON = "quest_hint_go_btn";
    static constexpr double POP_SECONDS = 0.2;
    static constexpr double POP_FROM_SCALE = 0.1;

    // atlas: the quest window's own atlas, which outlives the balloon.
    QuestGoalHintPanel(int pw, int ph, const DialogAtlas& atlas, std::shared_ptr<QuestGoal> questGoal);

    const std::shared_ptr<QuestGoal>& questGoal() const { return questGoal_; }
    void setQuestGoal(std::shared_ptr<QuestGoal> questGoal) { questGoal_ = std::move(questGoal); }
    // Null until the balloon has been on the stage.
    const std::shared_ptr<platform::Button>& goBtn() const { return goBtn_; }
    const std::shared_ptr<platform::TextField>& hintTF() const { return hintTF_; }
    const std::shared_ptr<platform::Image>& back() const { return back_; }

protected:
    void addedToStage() override;

private:
    void build();
    void pop();
    void go();

    const DialogAtlas& atlas_;
    std::shared_ptr<QuestGoal> questGoal_;
    std::shared_ptr<platform::Image> back_;
    std::shared_ptr<platform::TextField> hintTF_;
    std::shared_ptr<platform::Button> goBtn_;
};

}  // namespace orvo
