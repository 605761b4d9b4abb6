#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/IDataQty.h"
#include "log/DataLog.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "ui/window/Window.h"

namespace orvo {

class BarGageBody;
class BlockView;
class GridContainer;
class GridScroller;
class IconTextSymbol;
class InvenSelectPanel;
class ToolTipTouchHelper;

// The silo: the goods the player holds, by category, with the silo's fill against its capacity and
// the button that upgrades the silo. It slides in from the right beside the silo building. Opened in
// selling mode (showSelector) it serves the stall: the goods selector replaces the gauge and the
// upgrade button, and a tap on goods hands them to the selector.
class InvenWindow : public Window {
public:
    static constexpr int WIDTH = 714;
    static constexpr int HEIGHT = 630;
    static constexpr int SYMBOL_WIDTH = 180;
    static constexpr int SYMBOL_HEIGHT = 100;
    // The tabs in their order on screen; each is a button of that name.
    static constexpr std::array<const char*, 4> TABS = {"all", "fruit", "product", "special"};

    // blockView: the silo building's map view, whose record names the silo's upgrade; none in
    // selling mode. The view belongs to the map and is held weakly.
    InvenWindow(int pw, int ph, const std::shared_ptr<BlockView>& blockView);
    ~InvenWindow() override;

    std::shared_ptr<BlockView> blockView() const { return blockView_.lock(); }

    // After the slide-in: lists the tab "all" again, shows the gauge and the upgrade button (not in
    // selling mode) and lets a tap beside the window close it.
    void start() override;
    // Selling mode, for good: the selector beside the goods, no gauge and no upgrade button.
    void showSelector();
    // Redraws the gauge at once with the silo count against the present capacity.
    void updateGage(double tweenDuration = 0);
    // Lists the goods of a tab ("all", "fruit", "product", "special"), largest quantity first.
    void selectTab(const std::string& tabName);

    // The cell of one inventory record: its icon at 0.9 with the quantity beside it.
    static std::shared_ptr<IconTextSymbol> makeIconTextSymbol(int pw, int ph, const DataLogPtr& dataLog);

    // Null until the window has arrived on the stage.
    GridScroller* scroller() const { return scroller_.get(); }
    GridContainer* grid() const { return grid_.get(); }
    BarGageBody* siloGage() const { return siloGage_.get(); }
    const std::shared_ptr<platform::Button>& upgradeBtn() const { return upgradeBtn_; }
    std::shared_ptr<platform::Button> tabButton(const std::string& tabName) const;
    const std::shared_ptr<platform::Image>& tabMarker() const { return tabMarker_; }
    // Null outside selling mode.
    const std::shared_ptr<InvenSelectPanel>& invenSelectPanel() const { return invenSelectPanel_; }
    const std::string& selectedTab() const { return selectedTab_; }
    IconTextSymbol* selectedSymbol() const { return selectedSymbol_.lock().get(); }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void addGage();
    void addUpgradeButton();
    void addList();
    void addTabs();
    void wireListTouches();
    void listGoods();
    void moveTabMarkerTo(const platform::Button& tab);
    void onCellTouched(bool pressed);
    void onCellTapped();
    void onUpgrade();
    static void upgradeSilo(const std::string& mapRecordKey, const std::string& upgradeKey, const DataQtyList& paid);

    std::weak_ptr<BlockView> blockView_;
    std::shared_ptr<platform::Sprite> holder_ = std::make_shared<platform::Sprite>();
    std::shared_ptr<BarGageBody> siloGage_;
    std::shared_ptr<platform::Button> upgradeBtn_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<GridScroller> scroller_;
    std::array<std::shared_ptr<platform::Button>, TABS.size()> tabButtons_;
    std::shared_ptr<platform::Image> tabMarker_;
    std::string selectedTab_;
    std::weak_ptr<IconTextSymbol> selectedSymbol_;
    std::weak_ptr<IconTextSymbol> pressedSymbol_;
    std::shared_ptr<InvenSelectPanel> invenSelectPanel_;
    std::unique_ptr<ToolTipTouchHelper> toolTips_;
    bool built_ = false;
};

}  // namespace orvo
