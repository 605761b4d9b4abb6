#pragma once

#include <functional>
#include <memory>

#include "platform/display/Point.h"
#include "ui/panel/BlockViewPanel.h"

namespace platform {
class Button;
class Quad;
class TextField;
}  // namespace platform

namespace orvo {

// The move-mode panel under a lifted view: ok, cancel, turn and remove ("삭제"). One at a time;
// hidePanels spares it, and the scene re-places it at every zoom step and at every cell the
// dragged view enters (stickAndResize). Ok is enabled only while the view's footprint is
// buildable. The panel lends its view an invisible touch area, so that a finger grabs the object
// anywhere near it.
//
// Without a remove function (placing a bought block) delete acts as cancel. The panel itself writes
// nothing to any server: what ok, cancel and remove change is the functions' business.
//
// Every button closes the panel before it calls its function: the scene ends move mode when the
// panel leaves the stage, so the functions find every view touchable again.
class MovingPanel : public BlockViewPanel {
public:
    using OkFunc = std::function<void(const platform::Point&)>;
    using CancelFunc = std::function<void()>;

    static constexpr int PANEL_WIDTH = 200;
    static constexpr int PANEL_HEIGHT = 100;
    // Units per cell of the view's size that the panel stands below the view's anchor.
    static constexpr double DROP_PER_SIZE = 25;
    static constexpr const char* OK_PICTURE = "buildBtn.png";
    static constexpr const char* CANCEL_PICTURE = "buildCancelBtn.png";
    // Drawn over the turn button, which wears the cancel picture too, so the two read apart.
    static constexpr const char* FLIP_MARK_PICTURE = "buildFlipMark.png";
    static constexpr const char* REMOVE_TEXT = "삭제";

    MovingPanel(const std::shared_ptr<BlockView>& blockView, OkFunc okFunc, CancelFunc cancelFunc = {},
                bool usePointTF = false);

    void setRemoveFunc(CancelFunc removeFunc) { removeFunc_ = std::move(removeFunc); }
    const CancelFunc& removeFunc() const { return removeFunc_; }
    // Runs once, as the panel leaves the stage: the scene ends move mode there.
    void setOnRemoved(std::function<void()> onRemoved) { onRemoved_ = std::move(onRemoved); }
    bool usePointTF() const { return usePointTF_; }

    // Moves the panel to (view x, view y + 25 x view size), updates the cell text, enables ok only
    // over a buildable footprint and dims the views under the footprint.
    virtual void stickAndResize();
    void setOKBtnEnable(bool enabled);

    // The parts, built when the panel reaches the stage; none before.
    const std::shared_ptr<platform::Button>& okBtn() const { return okBtn_; }
    const std::shared_ptr<platform::Button>& stopBuyBlockBtn() const { return cancelBtn_; }
    const std::shared_ptr<platform::Button>& flipBtn() const { return flipBtn_; }
    const std::shared_ptr<platform::Button>& removeBtn() const { return removeBtn_; }
    const std::shared_ptr<platform::TextField>& pointTF() const { return pointTF_; }
    const std::shared_ptr<platform::Quad>& touchArea() const { return touchArea_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void buildButtons(const BlockView& view);
    void buildPointText();
    void lendTouchArea(BlockView& view);
    void wireButtons();
    bool offersRemove(const BlockView& view) const;
    void onOk();
    void onCancel();
    void onRemove();
    void onFlip();
    static void addFlipMark(platform::Button& button);

    OkFunc okFunc_;
    CancelFunc cancelFunc_;
    CancelFunc removeFunc_;
    std::function<void()> onRemoved_;
    bool usePointTF_;
    std::shared_ptr<platform::Button> okBtn_;
    std::shared_ptr<platform::Button> cancelBtn_;
    std::shared_ptr<platform::Button> flipBtn_;
    std::shared_ptr<platform::Button> removeBtn_;
    std::shared_ptr<platform::TextField> pointTF_;
    std::shared_ptr<platform::Quad> touchArea_;
};

}  // namespace orvo
