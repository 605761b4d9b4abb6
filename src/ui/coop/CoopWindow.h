#pragma once

#include <memory>

#include "map/blockView/CoopView.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/coop/CoopSetup.h"
#include "ui/window/AtlasWindow.h"

namespace orvo {

class GridContainer;
class Npc;

// The set-up of a co-op building's action, over the zoomed-in building: a seat button over each of
// the building's seats opens the villager picker; the reward cards fill with their chances as
// villagers sit down; the start pays the costs and starts the action. Seats chosen but not started
// leave the building when the window closes.
class CoopWindow : public AtlasWindow {
public:
    static constexpr const char* ATLAS_FILE = "monument.png";
    static constexpr const char* START_PICTURE = "monument_start_btn.png";
    static constexpr const char* SEAT_PICTURE = "monument_npc_slot.png";
    static constexpr const char* BANNER_PICTURE = "monument_list_name.png";
    static constexpr const char* COSTS_SHORT_TEXT = "비용이 부족합니다.";
    static constexpr const char* NOBODY_SEATED_TEXT = "참여할 npc를 선택해 주세요.";
    static constexpr const char* ALREADY_SEATED_TEXT = "이미 선택되었습니다";
    static constexpr double SEAT_BELOW_SLOT = 40;

    CoopWindow(int pw, int ph, const std::shared_ptr<CoopView>& coopView);
    ~CoopWindow() override;

    const std::shared_ptr<CoopView>& coopView() const { return coopView_; }
    const CoopSetup& setup() const { return setup_; }
    // Null until the window's atlas has loaded.
    const std::shared_ptr<platform::Button>& startBtn() const { return startBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<GridContainer>& gainGrid() const { return gainGrid_; }
    const std::shared_ptr<GridContainer>& costGrid() const { return costGrid_; }
    const std::shared_ptr<platform::TextField>& titleTF() const { return titleTF_; }
    const std::shared_ptr<platform::TextField>& goalTF() const { return goalTF_; }
    // The seat buttons, in seat order, named like their seats.
    const std::shared_ptr<platform::Sprite>& npcBtnHolder() const { return npcBtnHolder_; }

    void start() override;
    // The picker's choice for a seat.
    void onNpcSelected(const std::string& seatName, const std::shared_ptr<Npc>& npc);

protected:
    void removedFromStage() override;

private:
    void build() override;
    void addTitle();
    void addGrids();
    void addGoal();
    void addButtons();
    void addGains();
    void addCosts();
    void addSeats();
    void showChances();
    void onStart();
    void onSeatButton(const std::string& seatName);
    void hideUnstartedHeads();

    std::shared_ptr<CoopView> coopView_;
    CoopSetup setup_;
    std::shared_ptr<platform::Button> startBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<GridContainer> gainGrid_;
    std::shared_ptr<GridContainer> costGrid_;
    std::shared_ptr<platform::TextField> titleTF_;
    std::shared_ptr<platform::TextField> goalTF_;
    std::shared_ptr<platform::Sprite> npcBtnHolder_;
    std::weak_ptr<Window> picker_;
};

}  // namespace orvo
