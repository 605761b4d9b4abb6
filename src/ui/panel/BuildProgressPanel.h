#pragma once

#include <cstdint>
#include <memory>

#include "app/ITickable.h"
#include "ui/panel/BlockViewPanel.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace orvo {

class BuildLog;

// The panel over a building under construction: a building icon that swings once a second while
// the construction runs, a busy button that opens the paid skip, and once the time is over an open
// button that has the game manager put the finished building in the site's place. hidePanels
// spares it. On the tick that finds the construction complete it tells the scene
// "MapViewEventTypeBlockViewBuildt" with the site's view, once, and stops ticking.
class BuildProgressPanel : public BlockViewPanel, public ITickable {
public:
    static constexpr int PANEL_WIDTH = 200;
    static constexpr int PANEL_HEIGHT = 80;
    static constexpr const char* ICON_PICTURE = "buildingIcon.png";
    static constexpr const char* OPEN_PICTURE = "openBtn.png";
    static constexpr double SWING_SECONDS = 0.2;
    static constexpr double SWING_BACK_DELAY = 0.3;

    explicit BuildProgressPanel(const std::shared_ptr<BlockView>& blockView);

    // The site's record; none for a view that is not a construction site.
    std::shared_ptr<BuildLog> buildLog() const;
    std::int64_t leftTime() const;
    bool isComplete() const;

    void tick() override;

    // The parts, built when the panel reaches the stage; none before.
    const std::shared_ptr<platform::Button>& ingBtn() const { return ingBtn_; }
    const std::shared_ptr<platform::Button>& openBtn() const { return openBtn_; }
    const std::shared_ptr<platform::Image>& icon() const { return icon_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void buildIcon();
    void buildButtons();
    void showButtonsByState();
    void swingIcon();
    void finishTicking();
    void onOpen();
    void onIng();

    std::shared_ptr<platform::Image> icon_;
    std::shared_ptr<platform::Button> ingBtn_;
    std::shared_ptr<platform::Button> openBtn_;
};

}  // namespace orvo
