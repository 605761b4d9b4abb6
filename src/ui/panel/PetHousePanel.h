#pragma once

#include <memory>

#include "map/blockView/PetHouseView.h"
#include "ui/panel/BlockViewPanel.h"

namespace platform {
class Button;
}  // namespace platform

namespace orvo {

class PetLog;

// The feed button of a pet house whose pet is at home: "먹이주기" starts the pet's 60-second timer
// now, journalled, and closes the panel.
class PetHousePanel : public BlockViewPanel {
public:
    static constexpr const char* FEED_TEXT = "먹이주기";
    static constexpr int FEED_SECONDS = 60;

    PetHousePanel(int pw, int ph, const std::shared_ptr<PetHouseView>& petHouseView);

    std::shared_ptr<PetHouseView> petHouseView() const;
    // The signed-in player's record of the house's pet; none without one.
    std::shared_ptr<PetLog> petLog() const;
    // Built when the panel reaches the stage; none before.
    const std::shared_ptr<platform::Button>& feedBtn() const { return feedBtn_; }

protected:
    void addedToStage() override;

private:
    void onFeed();

    std::shared_ptr<platform::Button> feedBtn_;
};

}  // namespace orvo
