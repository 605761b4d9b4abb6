#pragma once

#include <cstdint>
#include <memory>

#include "ui/panel/FertilizerToolPanel.h"
#include "ui/panel/ViewsOnMap.h"

namespace platform {
class Button;
}

namespace orvo {

class BarGageBody;
class FieldView;

// The growth pop-over of a field whose crop still grows: a bar of the growing time with the time
// left, a speed-up button priced in speed-up coupons, and the fertiliser tool (from level 12). It
// follows the clock once a second while on the stage, and closes itself the second the crop is
// ripe (a new tap then opens the harvest pop-over).
class FieldProgressPanel : public FertilizerToolPanel {
public:
    static constexpr double GAGE_X = -110;
    static constexpr double GAGE_Y = 60;
    static constexpr int GAGE_WIDTH = 160;
    static constexpr int GAGE_HEIGHT = 40;
    static constexpr std::uint32_t GAGE_BACK_COLOR = 0x000000;
    static constexpr double GAGE_BACK_ALPHA = 0.7;
    static constexpr std::uint32_t GAGE_BAR_COLOR = 0x0066CC;
    static constexpr double SKIP_X = 70;
    static constexpr double SKIP_Y = 80;

    FieldProgressPanel(int pw, int ph, const std::shared_ptr<FieldView>& fieldView);

    std::shared_ptr<FieldView> fieldView() const;
    // None until the pop-over has reached the stage.
    const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }
    const std::shared_ptr<BarGageBody>& gage() const { return gage_; }
    // The price the button shows: 1 until the first tick.
    std::int64_t skipPrice() const { return skipPrice_; }

    void tick() override;

protected:
    void addedToStage() override;
    void removedFromStage() override;
    void checkHit() override;

private:
    void addGage();
    void addSkipButton();
    void onSkip();

    std::shared_ptr<BarGageBody> gage_;
    std::shared_ptr<platform::Button> skipBtn_;
    std::int64_t skipPrice_ = 1;
    ViewsOnMap<FieldView> fieldViews_;
};

}  // namespace orvo
