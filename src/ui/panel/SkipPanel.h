#pragma once

#include <memory>

#include "app/ITickable.h"
#include "log/TimeLog.h"
#include "ui/panel/BlockViewPanel.h"

namespace platform {
class Button;
}  // namespace platform

namespace orvo {

class TimeGage;

// The speed-up pop-over of a timed record (a growing ginseng field): a countdown gauge and a "스킵"
// button that finishes the timer at once for diamonds, one per started minute plus one. Too few
// diamonds bring the alert "다이아가 부족합니다." and change nothing. The panel closes when the
// timer ends by itself.
class SkipPanel : public BlockViewPanel, public ITickable {
public:
    static constexpr int PANEL_WIDTH = 200;
    static constexpr int PANEL_HEIGHT = 80;
    static constexpr const char* SKIP_TEXT = "스킵";
    static constexpr const char* LACK_ALERT = "다이아가 부족합니다.";

    SkipPanel(int pw, int ph, const std::shared_ptr<BlockView>& blockView, std::shared_ptr<TimeLog> timeLog);

    static std::shared_ptr<SkipPanel> make(const std::shared_ptr<BlockView>& blockView, std::shared_ptr<TimeLog> timeLog) {
        return std::make_shared<SkipPanel>(PANEL_WIDTH, PANEL_HEIGHT, blockView, std::move(timeLog));
    }

    const std::shared_ptr<TimeLog>& timeLog() const { return timeLog_; }

    // Removes and disposes the panel.
    void hide() { close(); }
    void tick() override;

    // The parts, built when the panel reaches the stage; none before.
    const std::shared_ptr<TimeGage>& gage() const { return gage_; }
    const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void draw();
    void onSkip();

    std::shared_ptr<TimeLog> timeLog_;
    std::shared_ptr<TimeGage> gage_;
    std::shared_ptr<platform::Button> skipBtn_;
};

}  // namespace orvo
