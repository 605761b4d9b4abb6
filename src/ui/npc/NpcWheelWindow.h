#pragma once

#include <memory>

#include "data/IDataQty.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "ui/window/Window.h"

namespace orvo {

class BonusWheel;
class DataQtySymbol;
class DialogAtlas;
class NpcLog;

// A villager's lucky wheel over its order window: four prizes round a board, the villager's hand
// pointing at the left one. A spin books everything at once (the prize, the rest, the next order,
// journalled together) and then turns the wheel for five seconds onto the prize; the prize flies to
// the HUD and, two seconds after the wheel stopped, a tap anywhere closes the window, which
// journals the villager's record again and saves the game (while saving is on).
class NpcWheelWindow : public Window {
public:
    static constexpr const char* SPIN_START = "NpcWheelWindowSpeenStart";
    static constexpr const char* SPIN_COMPLETE = "NpcWheelWindowSpeenComplete";
    static constexpr double WHEEL_DURATION = 5;
    static constexpr int GAIN_NUM = 4;
    static constexpr const char* ATLAS_FILE = "char_wheel.png";
    static constexpr const char* FRAME_PICTURE = "char_wheel_frame.png";
    static constexpr const char* SPIN_BUTTON_PICTURE = "char_wheel_spin_btn.png";
    static constexpr const char* HAND_PICTURE = "char_wheel_hand.png";
    static constexpr double FLIGHT_DELAY = 0.5;
    static constexpr double CLOSE_TAP_DELAY = 2;

    NpcWheelWindow(int pw, int ph, std::shared_ptr<NpcLog> npcLog);
    ~NpcWheelWindow() override;

    const std::shared_ptr<NpcLog>& npcLog() const { return npcLog_; }
    // Null until the window's atlas has loaded.
    const std::shared_ptr<platform::Button>& spinBtn() const { return spinBtn_; }
    const std::shared_ptr<BonusWheel>& wheel() const { return wheel_; }
    const std::shared_ptr<platform::Image>& hand() const { return hand_; }
    // A value above 0 forces that prize on the next spin.
    int ran() const { return ran_; }
    void setRan(int value) { ran_ = value; }
    // The prize index of the spin under way or done; -1 before a spin.
    int prizeIndex() const { return prizeIndex_; }
    // True once a tap closes the window.
    bool closesOnTap() const { return closesOnTap_; }

    void start() override;
    void spin();

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void addWheel();
    void addFrame();
    void addHand();
    void addSpinButton();
    void onStopped();
    void flyPrize();
    std::shared_ptr<DataQtySymbol> cellOf(int index) const;
    IDataQtyPtr prizeOf(int index) const;
    platform::Scheduler& juggler() const;

    std::shared_ptr<NpcLog> npcLog_;
    std::unique_ptr<DialogAtlas> atlas_;
    std::shared_ptr<platform::Quad> tapCatcher_;
    std::shared_ptr<BonusWheel> wheel_;
    std::shared_ptr<platform::Image> hand_;
    std::shared_ptr<platform::Button> spinBtn_;
    int ran_ = -1;
    int prizeIndex_ = -1;
    bool closesOnTap_ = false;
    bool built_ = false;
    bool journalled_ = false;
};

}  // namespace orvo
