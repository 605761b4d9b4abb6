#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "helper/LifetimeToken.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "ui/gage/BarGageBody.h"
#include "ui/gage/MinMaxGageController.h"
#include "ui/window/Panel.h"

namespace orvo {

// The experience bar of the HUD: the level, and the experience gathered within it against the level's
// span (xpGap of its Level row). When a gain's tween carries the shown experience past the span, the
// gauge shows the next level at once and, when the tween has ended, asks for the level-up; this is the
// only way to a level-up. Its controller is there from the start; the pictures come when the gauge
// joins the stage.
class XpGage : public Panel {
public:
    static constexpr const char* BAR = "topXpGageBar";
    static constexpr const char* BACK = "topXpGageBack";
    static constexpr const char* ICON = "topXpIcon";
    static constexpr const char* PLUS = "topPlusBtn";
    static constexpr double BAR_MARGIN = 4;
    static constexpr double ICON_SCALE = 0.8;
    static constexpr double ICON_PULSE_SCALE = 0.9;
    static constexpr double ICON_PULSE_SECONDS = 0.05;
    static constexpr double LEVEL_LABEL_WIDTH = 60;
    static constexpr double LEVEL_LABEL_X = -31;
    static constexpr double PLUS_X = -60;

    // levelUpCheck runs at the end of every tween that took the experience past the span, until
    // resume(): the game manager's checkLevelUp.
    XpGage(int pw, int ph, std::int64_t startValue, int lv, std::function<void()> levelUpCheck);
    ~XpGage() override;

    MinMaxGageController& controller() { return *controller_; }
    // Re-arms the overflow for the next level and counts the level shown on by one.
    void resume();
    int lv() const { return lv_; }
    void setLv(int lv);

    // Null until the gauge has joined the stage.
    const std::shared_ptr<BarGageBody>& body() const { return body_; }
    const std::shared_ptr<platform::TextField>& levelLabel() const { return levelLabel_; }
    const std::shared_ptr<platform::Image>& icon() const { return icon_; }
    // The administrator's "+", hidden; the settings window shows it.
    const std::shared_ptr<platform::Button>& plusXpBtn() const { return plusXpBtn_; }

protected:
    void addedToStage() override;

private:
    void build();
    void onUpdate();
    void onMaxExceed();
    void onComplete();
    void pulseIcon();
    static std::int64_t spanOf(int lv);

    std::unique_ptr<MinMaxGageController> controller_;
    std::function<void()> levelUpCheck_;
    int lv_;
    std::shared_ptr<BarGageBody> body_;
    std::shared_ptr<platform::Image> icon_;
    std::shared_ptr<platform::TextField> levelLabel_;
    std::shared_ptr<platform::Button> plusXpBtn_;
    bool pulsing_ = false;
    LifetimeToken lifetime_;
};

}  // namespace orvo
