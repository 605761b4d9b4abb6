#pragma once

#include <cstdint>
#include <memory>

#include "data/meta/GameGoal.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class BarGageBody;
class GameGoalGroup;
class GridContainer;

// One achievement in the achievements list: the group's name and icon, a mark per step (ticked
// for the steps claimed), the current step's name with its progress bar and rewards, and "받기"
// once the step is met. Claiming pays the step through the achievement rules, flies its rewards to
// the HUD and shows the next step; after the last step the row stays, bare, until the list is shown
// again. Each claim tells the list through the bubbling CHANGE.
class GameGoalGroupSymbol : public GridSymbol {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr std::uint32_t BACK_COLOR = 0xF1F1F1;
    static constexpr double BACK_RADIUS = 20;
    static constexpr std::uint32_t BAR_COLOR = 0xFFCC00;
    static constexpr std::uint32_t LABEL_COLOR = 0x333333;
    static constexpr int BAR_WIDTH = 200;
    static constexpr int BAR_HEIGHT = 20;
    static constexpr int MARK_SIZE = 40;
    static constexpr int MARK_PITCH = 45;
    static constexpr int REWARD_WIDTH = 100;
    static constexpr int REWARD_HEIGHT = 40;
    static constexpr int CLAIM_WIDTH = 120;
    static constexpr int CLAIM_HEIGHT = 80;

    GameGoalGroupSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<GameGoalGroup> group);

    static std::shared_ptr<GameGoalGroupSymbol> make(std::int32_t pw, std::int32_t ph,
                                                     std::shared_ptr<GameGoalGroup> group);

    const std::shared_ptr<GameGoalGroup>& gameGoalGroup() const { return group_; }
    // The step the row shows; null once the group is complete.
    const GameGoalPtr& shownGoal() const { return shownGoal_; }

    // Null until the row has been on the stage.
    const std::shared_ptr<platform::Button>& claimBtn() const { return claimBtn_; }
    const std::shared_ptr<BarGageBody>& progressBar() const { return progressBar_; }
    const std::shared_ptr<GridContainer>& rewardGrid() const { return rewardGrid_; }
    const std::shared_ptr<platform::Sprite>& stepMarks() const { return stepMarks_; }
    const std::shared_ptr<platform::TextField>& goalNameTF() const { return goalNameTF_; }

protected:
    void addedToStage() override;

private:
    void build();
    void addTexts();
    void addProgressBar();
    void addIcon();
    void addClaimButton();
    // Draws the current step: its name, the marks, the rewards, the bar while it is not met and
    // "받기" once it is.
    void show();
    void showComplete();
    void drawStepMarks();
    void drawRewards();
    void claim();

    std::shared_ptr<GameGoalGroup> group_;
    GameGoalPtr shownGoal_;
    std::shared_ptr<platform::TextField> groupNameTF_;
    std::shared_ptr<platform::TextField> goalNameTF_;
    std::shared_ptr<platform::Sprite> stepMarks_;
    std::shared_ptr<BarGageBody> progressBar_;
    std::shared_ptr<GridContainer> rewardGrid_;
    std::shared_ptr<platform::Button> claimBtn_;
};

}  // namespace orvo
