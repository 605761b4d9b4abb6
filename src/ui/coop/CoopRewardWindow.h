#pragma once

#include <memory>
#include <vector>

#include "map/blockView/CoopView.h"
#include "platform/display/Button.h"
#include "ui/coop/CoopPayout.h"
#include "ui/window/Window.h"

namespace orvo {

class CoopNpcSelectSymbol;
class NewGainSymbol;

// The end of a co-op building's action. Everything is given when the window starts: the rewards
// are rolled and credited, each seated villager gains a point of favour and the record returns to
// idle, all journalled together. The window then moves the villagers' gauges one by one and shows
// "확인", which flies the rewards to the HUD. Either way out takes the villagers' heads off the
// building.
class CoopRewardWindow : public Window {
public:
    static constexpr const char* OK_TEXT = "확인";
    static constexpr double FAVOUR_BEAT = 0.6;
    static constexpr double FLIGHT_STEP = 0.1;
    static constexpr double CLOSE_STEP = 0.4;

    CoopRewardWindow(int pw, int ph, const std::shared_ptr<CoopView>& coopView);
    ~CoopRewardWindow() override;

    const std::shared_ptr<CoopView>& coopView() const { return coopView_; }
    const std::shared_ptr<platform::Button>& okBtn() const { return okBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::vector<std::shared_ptr<CoopNpcSelectSymbol>>& helperCards() const { return helperCards_; }
    const std::vector<std::shared_ptr<NewGainSymbol>>& wonCells() const { return wonCells_; }

    void start() override;

protected:
    void addedToStage() override;

private:
    void addHelpers();
    void addWon(const DataQtyList& won);
    void beatFavour();
    void onOk();
    void onClose();

    std::shared_ptr<CoopView> coopView_;
    std::shared_ptr<platform::Button> okBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::vector<std::shared_ptr<CoopNpcSelectSymbol>> helperCards_;
    std::vector<std::shared_ptr<NewGainSymbol>> wonCells_;
    std::vector<std::int64_t> newFavours_;
    std::size_t beats_ = 0;
    bool built_ = false;
    bool given_ = false;
};

}  // namespace orvo
