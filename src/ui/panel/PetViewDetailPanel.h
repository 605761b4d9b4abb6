#pragma once

#include <memory>

#include "map/blockView/PetView.h"
#include "ui/panel/TickingDetailPanel.h"

namespace platform {
class Button;
}  // namespace platform

namespace orvo {

class BarGageBody;

// The HUD's detail bar of a pet at home: its name, a bar over its timer with the time left ("100%"
// once it is over) and the play button that sends it on an outing and closes the bar. During the
// rest after an outing the timer's start lies ahead: the bar stays empty until it begins.
class PetViewDetailPanel : public TickingDetailPanel {
public:
    static constexpr const char* PLAY_PICTURE = "npcList_exp_star.png";
    static constexpr const char* DONE_LABEL = "100%";

    explicit PetViewDetailPanel(const std::shared_ptr<PetView>& petView) : TickingDetailPanel(petView) {}

    static std::shared_ptr<PetViewDetailPanel> make(const std::shared_ptr<PetView>& petView) {
        return std::make_shared<PetViewDetailPanel>(petView);
    }

    std::shared_ptr<PetView> petView() const { return viewAs<PetView>(); }
    // Built when the bar reaches the stage; none before.
    const std::shared_ptr<BarGageBody>& gage() const { return gage_; }
    const std::shared_ptr<platform::Button>& playBtn() const { return playBtn_; }

    void tick() override;

protected:
    void buildGage() override;
    std::string nameText() const override;

private:
    void onPlay();

    std::shared_ptr<BarGageBody> gage_;
    std::shared_ptr<platform::Button> playBtn_;
};

}  // namespace orvo
