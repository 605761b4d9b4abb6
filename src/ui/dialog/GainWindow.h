#pragma once
#include <memory>
#include <string>
#include "data/IDataQty.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class GridContainer;
class NewGainSymbol;
class TouchManager;

// A whole-screen reward screen: one round cell per reward the caller has already granted; its
// button sends copies flying to the HUD gauges and closes the screen once they have left.
class GainWindow : public Window {
public:
    static constexpr const char* YES_BTN = "yesBtn";
    static constexpr int CELL_SIZE = 140;
    static constexpr double ICON_SCALE = 0.9;
    static constexpr double FLIGHT_GAP_SECONDS = 0.1;
    static constexpr double CLOSE_STEP_SECONDS = 0.2;

    GainWindow(int pw, int ph, std::string title, std::string content, DataQtyList gains);
    ~GainWindow() override;

    const DataQtyList& gains() const { return gains_; }
    void setGains(DataQtyList gains) { gains_ = std::move(gains); }
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& content() const { return content_; }
    void setContent(std::string content) { content_ = std::move(content); }

    // Null until the screen has arrived on the stage.
    const std::shared_ptr<platform::Button>& yesBtn() const { return yesBtn_; }
    GridContainer* grid() const { return grid_.get(); }

    void start() override;

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void onYes();
    // A finger on a reward cell shrinks its icon until the finger lifts.
    void trackCellPresses();
    void onCellPressed();
    void onCellReleased();

    std::string title_;
    std::string content_;
    DataQtyList gains_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<platform::TextField> titleField_;
    std::shared_ptr<platform::TextField> contentField_;
    std::shared_ptr<platform::Button> yesBtn_;
    std::unique_ptr<TouchManager> cellPresses_;
    std::weak_ptr<NewGainSymbol> pressedCell_;
};

}  // namespace orvo
