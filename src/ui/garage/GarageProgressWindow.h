#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/GarageView.h"
#include "platform/display/Button.h"
#include "ui/window/Window.h"

namespace orvo {

class BarGageBody;
class GarageLog;
class GridContainer;

// A garage's truck on its delivery: the trip's rewards, a gauge of the time gone with the time left
// on it, and the skip button that ends the trip at once for diamonds. It follows the game clock
// once shown and closes itself when the trip is over; a tap on its backdrop or its close button
// closes it too.
class GarageProgressWindow : public Window, public ITickable {
public:
    static constexpr std::uint32_t BAR_COLOR = 0xFFCC00;

    // -1 x -1: the whole screen. The garage's view belongs to the map and is held weakly.
    GarageProgressWindow(int pw, int ph, const std::shared_ptr<GarageView>& garageView);
    ~GarageProgressWindow() override;

    std::shared_ptr<GarageView> garageView() const { return garageView_.lock(); }
    // Null until the window has reached the stage.
    const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    BarGageBody* gage() const { return gage_.get(); }
    GridContainer* gainGrid() const { return gainGrid_.get(); }

    void start() override;
    void tick() override;

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void addGains();
    void addGage();
    void addButtons();
    void updateGage();
    void onSkip();

    std::weak_ptr<GarageView> garageView_;
    std::shared_ptr<GarageLog> garageLog_;
    std::shared_ptr<GridContainer> gainGrid_;
    std::shared_ptr<BarGageBody> gage_;
    std::shared_ptr<platform::Button> skipBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
