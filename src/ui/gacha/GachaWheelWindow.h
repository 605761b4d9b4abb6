#pragma once

#include <memory>

#include "data/Data.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Button.h"
#include "platform/skeleton/Armature.h"
#include "ui/window/Window.h"

namespace orvo {

class DataNameSymbol;
class GachaMachine;
class WindowArmatureAsset;

// The draw screen of one gacha machine. Half a second after it arrives a draw begins: "넘기기"
// shows and the prize is revealed two seconds later, or at once on "넘기기". The reveal draws one
// prize of the machine's list, each with the same chance, credits it and shows it with "그만하기"
// (back to the list), "한번 더" (another free draw) and "수집책열기". A machine without prizes
// reveals nothing and offers "그만하기" alone, so the player is never left without a way out.
class GachaWheelWindow : public Window {
public:
    static constexpr double FIRST_DRAW_DELAY = 0.5;
    static constexpr double REVEAL_DELAY = 2;
    static constexpr double ARMATURE_SCALE = 1.25;
    static constexpr const char* SKIP_TEXT = "넘기기";
    static constexpr const char* STOP_TEXT = "그만하기";
    static constexpr const char* AGAIN_TEXT = "한번 더";
    static constexpr const char* BOOK_TEXT = "수집책열기";

    // armatureAsset: the machine list's skeletal asset, borrowed.
    GachaWheelWindow(int pw, int ph, std::shared_ptr<GachaMachine> machine,
                     std::shared_ptr<WindowArmatureAsset> armatureAsset);
    ~GachaWheelWindow() override;

    // A draw: the reveal in two seconds, "넘기기" alone.
    void startDraw();
    // The reveal: one prize credited and shown, or none for a machine without prizes.
    void reveal();

    const std::shared_ptr<GachaMachine>& gachaMachine() const { return machine_; }
    // Null until the screen has arrived on the stage.
    const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }
    const std::shared_ptr<platform::Button>& stopBtn() const { return stopBtn_; }
    const std::shared_ptr<platform::Button>& againBtn() const { return againBtn_; }
    const std::shared_ptr<platform::Button>& bookBtn() const { return bookBtn_; }
    // The prize of the last reveal, null while none is shown.
    const std::shared_ptr<DataNameSymbol>& prizeSymbol() const { return prizeSymbol_; }
    const std::shared_ptr<platform::Armature>& armature() const { return armature_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void addArmature();
    void addButtons();
    std::shared_ptr<platform::Button> addButton(const char* text, int width, double xShare, double aboveBottom);
    void onButton(platform::Event& event);
    void onSkip();
    void onAgain();
    void onStop();
    void showPrize(const DataPtr& prize);
    void removePrize();
    void hideButtons();
    void cancelPending();
    platform::Scheduler& juggler() const;

    std::shared_ptr<GachaMachine> machine_;
    std::shared_ptr<WindowArmatureAsset> armatureAsset_;
    std::shared_ptr<platform::Armature> armature_;
    std::shared_ptr<platform::Button> skipBtn_;
    std::shared_ptr<platform::Button> stopBtn_;
    std::shared_ptr<platform::Button> againBtn_;
    std::shared_ptr<platform::Button> bookBtn_;
    std::shared_ptr<DataNameSymbol> prizeSymbol_;
    // The delayed first draw or the timed reveal; 0 when none is pending.
    platform::ScheduleId pendingCall_ = 0;
    bool revealPending_ = false;
    bool built_ = false;
};

}  // namespace orvo
