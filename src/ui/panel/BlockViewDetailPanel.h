#pragma once

#include <memory>
#include <string>

#include "ui/panel/MapObjectPanel.h"

namespace platform {
class Button;
class DisplayObject;
}  // namespace platform

namespace orvo {

class AutoSizeTextField;
class MapView;

// The HUD's detail bar of a selected map object: a half transparent dark back, the object's name in
// white at the top and a move button that lifts the object into move mode. Built the first time it
// reaches the stage; a subclass adds its own parts in buildDetail (after the base's) and announces
// "ready" itself when it has finished.
class BlockViewDetailPanel : public MapObjectPanel {
public:
    static constexpr const char* BACK_PICTURE = "black_round_30";
    static constexpr const char* MOVE_PICTURE = "editBtn";
    static constexpr double BACK_ALPHA = 0.5;
    static constexpr int NAME_SIZE = 36;
    static constexpr double NAME_Y = 20;
    static constexpr double MOVE_FROM_RIGHT = 80;

    explicit BlockViewDetailPanel(const std::shared_ptr<BlockView>& blockView, int pw = 0, int ph = 0)
        : MapObjectPanel(blockView, pw, ph) {}

    // The parts, built when the bar reaches the stage; none before.
    const std::shared_ptr<platform::Button>& moveBtn() const { return moveBtn_; }
    const std::shared_ptr<AutoSizeTextField>& nameTF() const { return nameTF_; }

protected:
    void addedToStage() override;
    virtual void buildDetail() {}
    // The farm scene the bar's object stands on; none while the game shows no map.
    static MapView* gameMap();

private:
    void buildBack();
    void buildMoveButton();
    void buildName();
    void onMove();

    std::shared_ptr<platform::DisplayObject> back_;
    std::shared_ptr<platform::Button> moveBtn_;
    std::shared_ptr<AutoSizeTextField> nameTF_;
};

}  // namespace orvo
