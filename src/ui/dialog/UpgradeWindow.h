#pragma once
#include <functional>
#include <memory>
#include <string>
#include "data/IDataQty.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class GridContainer;
class DialogAtlas;

// The price of an upgrade: a row of owned/needed cells with the upgrade button when the player holds
// everything, else the diamond button. The caller's function runs on the press, while the dialog is
// still on screen; only the first press counts.
class UpgradeWindow : public Window {
public:
    static constexpr const char* TITLE_TEXT = "업그레이드";

    using ApplyFunc = std::function<void(const DataQtyList& costs)>;

    UpgradeWindow(int pw, int ph, DataQtyList costs, ApplyFunc applyFunc);
    ~UpgradeWindow() override;

    const DataQtyList& costs() const { return costs_; }
    // Null until the dialog has arrived on the stage.
    const std::shared_ptr<platform::Button>& upgradeBtn() const { return upgradeBtn_; }
    const std::shared_ptr<platform::Button>& diaBtn() const { return diaBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    GridContainer* grid() const { return grid_.get(); }
    platform::TextField* titleField() const { return titleField_.get(); }

    void start() override;

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void onUpgrade();
    void onDia();
    void onClose();
    void onButton(platform::Event& event);
    std::shared_ptr<platform::Button> makeBottomButton(const std::string& text);
    void payAndClose(const DataQtyList& toPay);

    DataQtyList costs_;
    ApplyFunc applyFunc_;
    std::unique_ptr<DialogAtlas> atlas_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<platform::TextField> titleField_;
    std::shared_ptr<platform::Button> upgradeBtn_;
    std::shared_ptr<platform::Button> diaBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
