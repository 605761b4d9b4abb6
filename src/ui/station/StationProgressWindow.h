#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/StationView.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/window/AtlasWindow.h"

namespace orvo {

class GridContainer;
class SkipIconButton;
class StationCountdown;
class StationLog;
class ToolTipTouchHelper;

// The wait for the next train: the goods the next cycle asks for, the countdown to its start, and
// two ways to call the train now: diamonds (a price that falls as the wait runs down) or a rewarded
// video. While a video plays the window cannot be closed; a video that ends without its reward
// gives the video button and the backdrop close back. The window closes itself once the next
// cycle has begun.
class StationProgressWindow : public AtlasWindow, public ITickable {
public:
    static constexpr const char* TITLE_TEXT = "다음 기차를 기다리는 중입니다.";
    static constexpr const char* EXPECTED_TEXT = "예상 주문";
    static constexpr const char* VIDEO_TEXT = "광고보고";
    static constexpr const char* SKIP_BACK = "longBtnBack.png";

    // The station's view belongs to the map and is held weakly.
    explicit StationProgressWindow(const std::shared_ptr<StationView>& stationView);
    ~StationProgressWindow() override;

    std::shared_ptr<StationView> stationView() const { return stationView_.lock(); }
    // "      " + price + "으로 스킵": room for the diamond on the left of the label.
    static std::string skipText(std::int64_t price);

    // Null until the atlas has loaded.
    const std::shared_ptr<SkipIconButton>& diaSkipBtn() const { return diaSkipBtn_; }
    const std::shared_ptr<platform::Button>& videoBtn() const { return videoBtn_; }
    GridContainer* expectedGrid() const { return expectedGrid_.get(); }
    StationCountdown* countdown() const { return countdown_.get(); }

    void start() override;
    void tick() override;

protected:
    void removedFromStage() override;

private:
    void build() override;
    void addTexts();
    void addPictures();
    void addExpectedGoods();
    void addButtons();
    void refresh();
    std::int64_t price() const;
    void onDiaSkip();
    void onVideo();
    void giveChoicesBack();

    std::weak_ptr<StationView> stationView_;
    std::shared_ptr<StationLog> stationLog_;
    std::shared_ptr<GridContainer> expectedGrid_;
    std::shared_ptr<StationCountdown> countdown_;
    std::shared_ptr<SkipIconButton> diaSkipBtn_;
    std::shared_ptr<platform::Button> videoBtn_;
    std::unique_ptr<ToolTipTouchHelper> toolTips_;
};

}  // namespace orvo
