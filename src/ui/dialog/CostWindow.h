#pragma once
#include <cstdint>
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

// The price of an action as a row of owned/needed cells. The apply button shows when the player
// holds everything, otherwise the diamond button that pays the shortfall in diamonds instead. The
// caller's function receives the costs to pay after the dialog has gone; the dialog itself takes
// nothing from the player.
class CostWindow : public Window {
public:
    static constexpr const char* APPLY_TEXT = "실행";
    static constexpr const char* NOT_ENOUGH_TEXT = "불충분";

    using ApplyFunc = std::function<void(const DataQtyList& costs)>;

    CostWindow(int pw, int ph, std::string title, std::string desc, DataQtyList costs, ApplyFunc applyFunc);
    ~CostWindow() override;

    // "다이아" + price + "개로 바로실행", the price without its sign.
    static std::string diaButtonText(std::int64_t lackCost);

    const std::string& title() const { return title_; }
    const std::string& desc() const { return desc_; }
    const DataQtyList& costs() const { return costs_; }
    // Null until the dialog has arrived on the stage.
    const std::shared_ptr<platform::Button>& applyBtn() const { return applyBtn_; }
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
    void onApply();
    void onDia();
    void onClose();
    std::shared_ptr<platform::Button> makeCenteredButton(const std::string& text);
    void payAfterClose(const DataQtyList& toPay);

    std::string title_;
    std::string desc_;
    DataQtyList costs_;
    ApplyFunc applyFunc_;
    std::unique_ptr<DialogAtlas> atlas_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<platform::TextField> titleField_;
    std::shared_ptr<platform::Button> applyBtn_;
    std::shared_ptr<platform::Button> diaBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
