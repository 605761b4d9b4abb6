#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "manager/Preloader.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Canvas.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/gage/BarGageBody.h"
#include "ui/window/Window.h"

namespace orvo {

class IStartupHost;

// The loading screen over the title: a bar with the whole percentage of the preloader's progress, a
// tip that changes every two seconds, and the application's version once the number font is there.
// It closes half a second after everything has loaded.
class LoadingWindow : public Window {
public:
    static constexpr const char* ATLAS = "titleLoadingGage.png";
    static constexpr const char* BAR = "titleLoadingGage";
    static constexpr const char* TIP_GROUP = "Tip";
    // The tips known before the definitions arrive; the first one shown is one of these.
    static constexpr std::array<const char*, 2> FIRST_TIPS = {"팁입니다.", "지나친 게임은 건강을 해칩니다"};
    static constexpr double TIP_SECONDS = 2.0;
    static constexpr double CLOSE_DELAY_SECONDS = 0.5;
    static constexpr int GAUGE_WIDTH = 612;
    static constexpr int GAUGE_HEIGHT = 44;
    static constexpr int TIP_SIZE = 24;

    // The host must outlive the window.
    LoadingWindow(IStartupHost& host, int pw = -1, int ph = -1);
    ~LoadingWindow() override;
    static std::shared_ptr<LoadingWindow> make(IStartupHost& host, int pw = -1, int ph = -1) {
        return std::make_shared<LoadingWindow>(host, pw, ph);
    }

    void start() override;

    // The whole percentage, rounded down, and "%": a bar nearly full still reads 99%.
    static std::string percentLabel(double ratio) { return std::to_string(int(ratio * 100)) + "%"; }

    // Null until built, and the gauge and the tip line again once loading has ended.
    BarGageBody* gauge() const { return gauge_.get(); }
    // The tip's text over a dark band that fits it.
    platform::Sprite* tipLine() const { return tipLine_.get(); }
    platform::TextField* tipField() const { return tipField_.get(); }
    // Null until the number font is ready.
    platform::TextField* versionField() const { return versionField_.get(); }
    const std::vector<std::string>& tips() const { return tips_; }
    // Null until the window has started.
    Preloader* preloader() const { return preloader_.get(); }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void addGauge();
    void addTipLine();
    void showProgress(double ratio);
    void showNextTip();
    bool takeTipGroup();
    void fitTipBand();
    void showVersion();
    void finish();
    std::weak_ptr<LoadingWindow> weakSelf();

    IStartupHost& host_;
    DialogAtlas atlas_;
    std::vector<std::string> tips_;
    std::size_t tipIndex_;
    bool tipGroupPending_ = true;
    platform::ScheduleId tipTimer_ = 0;
    std::shared_ptr<BarGageBody> gauge_;
    std::shared_ptr<platform::Sprite> tipLine_;
    std::shared_ptr<platform::Canvas> tipBand_;
    std::shared_ptr<platform::TextField> tipField_;
    std::shared_ptr<platform::TextField> versionField_;
    std::shared_ptr<Preloader> preloader_;
};

}  // namespace orvo
