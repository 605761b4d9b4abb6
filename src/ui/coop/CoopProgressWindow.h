#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/CoopView.h"
#include "platform/display/Button.h"
#include "ui/window/Window.h"

namespace orvo {

class BarGageBody;
class CoopLog;

// A co-op building's action under way: the seated villagers, the rewards at stake, a gauge of the
// time and the skip for one diamond per started minute left. The window closes itself when the
// time is up; a skip finishes the action and opens the reward once every window has closed.
class CoopProgressWindow : public Window, public ITickable {
public:
    static constexpr int GAUGE_WIDTH = 300;
    static constexpr int GAUGE_HEIGHT = 50;
    static constexpr std::uint32_t GAUGE_COLOR = 0xFFCC00;
    static constexpr const char* DIAMONDS_SHORT_TEXT = "다이아가 부족합니다";

    CoopProgressWindow(int pw, int ph, const std::shared_ptr<CoopView>& coopView);
    ~CoopProgressWindow() override;

    const std::shared_ptr<CoopView>& coopView() const { return coopView_; }
    const std::shared_ptr<CoopLog>& coopLog() const { return coopLog_; }
    const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<BarGageBody>& timeGage() const { return timeGage_; }

    void start() override;
    void tick() override;

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void addTitles();
    void addHelpers();
    void addRewards();
    void addGauge();
    void addButtons();
    void onSkip();

    std::shared_ptr<CoopView> coopView_;
    std::shared_ptr<CoopLog> coopLog_;
    std::shared_ptr<platform::Button> skipBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<BarGageBody> timeGage_;
    bool built_ = false;
};

}  // namespace orvo
