#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "log/object/QuestLog.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/window/Window.h"

namespace orvo {

class GridContainer;
class Quest;
class QuestGoal;
class QuestGoalHintPanel;
class QuestGoalLogSymbol;

// One accepted quest: its title beside the face of the villager who gives it, a row per goal with
// the progress made since the quest was received, and the rewards. A goal not met yet offers a hint
// balloon whose go button closes the windows and takes the player to where the goal is worked on
// (QuestHintFinder). The window changes no player state: the column books a ready quest before
// opening it, and closing the window of a booked quest only flies the reward icons to the HUD.
class QuestWindow : public Window {
public:
    static constexpr int CONTENT_WIDTH = 774;
    static constexpr int CONTENT_HEIGHT = 675;
    static constexpr const char* ATLAS = "quest.png";
    static constexpr const char* BACK = "quest_back";
    // Sent on the window, not bubbling, with the balloon as data, each time a hint balloon opens.
    static constexpr const char* HINT_PANEL_ADDED = "UIEventTypeAdded";
    static constexpr int HINT_PANEL_WIDTH = 360;
    static constexpr int HINT_PANEL_HEIGHT = 240;
    // The balloon's anchor from its row's origin: near the row's hint button.
    static constexpr double HINT_OFFSET_X = 495, HINT_OFFSET_Y = 15;
    static constexpr int GAIN_WIDTH = 112;
    static constexpr int GAIN_HEIGHT = 128;
    static constexpr double GAINS_Y = 540;
    static constexpr double GOALS_X = 115, GOALS_Y = 127;
    static constexpr double CLOSE_STEP_SECONDS = 0.2;
    static constexpr double FLIGHT_STAGGER_SECONDS = 0.1;

    QuestWindow(int pw, int ph, QuestLogPtr questLog);
    ~QuestWindow() override;

    void start() override;
    // Every reward cell's icon flies to its HUD gauge, 0.1 s after the one before, and the cell is
    // hidden. Nothing is credited: the rewards were booked with the quest's completion.
    void flyGains();

    const QuestLogPtr& questLog() const { return questLog_; }
    const std::shared_ptr<Quest>& quest() const { return quest_; }
    // Null until the window has started.
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<GridContainer>& questGoalSymbolGrid() const { return goalGrid_; }
    const std::shared_ptr<GridContainer>& gainGrid() const { return gainGrid_; }
    const std::shared_ptr<platform::TextField>& titleTF() const { return titleTF_; }
    // The face of the villager who gives the quest; null when the HUD has no picture of it.
    const std::shared_ptr<platform::Image>& faceImg() const { return faceImg_; }
    // The open hint balloon; null while none is open.
    const std::shared_ptr<QuestGoalHintPanel>& hintPanel() const { return hintPanel_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void showBack();
    void addTitle();
    void addFace();
    void addGoals();
    void addCloseButton();
    void addGains();
    void onClosePressed();
    void openHint(QuestGoalLogSymbol& row);
    void closeHint();
    void onTouch(platform::TouchEvent& event);
    bool isInHintPanel(const platform::DisplayObject* object) const;
    void followHint(const std::shared_ptr<QuestGoal>& goal);

    QuestLogPtr questLog_;
    std::shared_ptr<Quest> quest_;
    DialogAtlas atlas_;
    bool built_ = false;
    std::shared_ptr<platform::TextField> titleTF_;
    std::shared_ptr<platform::Image> faceImg_;
    std::shared_ptr<GridContainer> goalGrid_;
    std::shared_ptr<GridContainer> gainGrid_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<QuestGoalHintPanel> hintPanel_;
};

}  // namespace orvo
