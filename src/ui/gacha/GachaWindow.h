#pragma once

#include <memory>

#include "platform/display/Button.h"
#include "ui/window/Window.h"

namespace orvo {

class GridContainer;
class GridScroller;
class WindowArmatureAsset;

// The gacha house's machines, one card each in a row that scrolls sideways; a card's "시작" opens
// that machine's draw screen over the list. The list loads the machines' skeletal asset once and
// lends it to its cards and draw screens. A draw costs nothing.
class GachaWindow : public Window {
public:
    static constexpr const char* ARMATURE_FILE = "armature_3.png";
    static constexpr const char* CLOSE_TEXT = "닫기";

    // -1 x -1: the whole screen.
    GachaWindow(int pw, int ph);
    ~GachaWindow() override;

    // Null until the machines' asset has loaded.
    GridContainer* grid() const { return grid_.get(); }
    GridScroller* scroller() const { return scroller_.get(); }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void addMachines();
    void addCloseButton();
    void onStart(platform::Event& event);

    std::shared_ptr<WindowArmatureAsset> armatureAsset_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<platform::Button> closeBtn_;
    bool built_ = false;
};

}  // namespace orvo
