#pragma once

#include <cstdint>
#include <memory>

#include "app/ITickable.h"
#include "ui/panel/BlockViewPanel.h"

namespace platform {
class Button;
}  // namespace platform

namespace orvo {

class BarGageBody;
class BuildLog;
class BuildProgressPanel;

// The paid skip of a construction, opened from its progress panel, which hides meanwhile: a bar of
// the time elapsed with the time left on it, and a button on the speed-up coupon's icon whose number
// is the price in coupons. A paid skip completes the construction at once (the player still opens
// it), announces "MapViewEventTypeBlockViewBuildt" (bubbling, without data) and hides; too few
// coupons only bring the alert. However the skip panel goes (its own hide, the end of the
// construction or the opening of another panel), the progress panel shows again.
class SkipBuildPanel : public BlockViewPanel, public ITickable {
public:
    static constexpr int PANEL_WIDTH = 200;
    static constexpr int PANEL_HEIGHT = 80;
    static constexpr int SKIP_ICON_ID = 292;
    static constexpr const char* LACK_ALERT = "아이템이 부족합니다.";

    SkipBuildPanel(const std::shared_ptr<BlockView>& blockView, const std::shared_ptr<BuildProgressPanel>& progressPanel);

    // The coupons that finish a construction with leftSeconds to go: one per started minute once at
    // least ten seconds of it are left, none under ten seconds.
    static std::int64_t priceFor(std::int64_t leftSeconds);

    std::shared_ptr<BuildProgressPanel> progressPanel() const { return progressPanel_.lock(); }
    // The site's construction record; none for a view that is not a construction site.
    std::shared_ptr<BuildLog> buildLog() const;
    // The price the button shows now.
    std::int64_t price() const { return price_; }

    // The progress panel shows again and this panel closes.
    void hide();
    void tick() override;

    // The parts, built when the panel reaches the stage; none before.
    const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }
    const std::shared_ptr<BarGageBody>& gage() const { return gage_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void buildGage(const BuildLog& log);
    void buildSkipButton();
    void draw();
    void onSkip();

    std::weak_ptr<BuildProgressPanel> progressPanel_;
    std::shared_ptr<BarGageBody> gage_;
    std::shared_ptr<platform::Button> skipBtn_;
    std::int64_t price_ = 0;
};

}  // namespace orvo
