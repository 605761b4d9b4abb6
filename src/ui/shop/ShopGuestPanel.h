#pragma once

#include <memory>

#include "app/ITickable.h"
#include "log/object/ShopGuestLog.h"
#include "map/blockView/ShopGuestView.h"
#include "platform/display/Button.h"
#include "ui/panel/BlockViewDetailPanel.h"

namespace orvo {

class GridContainer;
class ShopGuestFigure;
class ShopGuestParts;

// The HUD's detail bar of a shop guest waiting in the line: what it orders against what the player
// holds (short counts in red), what it pays, the guest's figure and the buttons that send it away
// ("스킵") or serve it ("확인"). The counts are those of the moment the bar was built. A refused
// sale does nothing (with an alert only when it would use up a field crop); a sale or a send-away
// ends with the bar removing itself.
class ShopGuestPanel : public BlockViewDetailPanel, public ITickable {
public:
    static constexpr int WIDTH = 880;
    static constexpr int HEIGHT = 144;
    static constexpr int BUTTON_WIDTH = 90;
    static constexpr int BUTTON_HEIGHT = 80;
    static constexpr const char* SKIP_BACK = "btnBack";
    static constexpr const char* OK_BACK = "btnBackSelected";
    // The order's counts and the reward's quantities in white on the dark bar.
    static constexpr std::uint32_t COUNT_COLOR = 0xFFFFFF;
    static constexpr int REWARD_ROW_HEIGHT = 50;
    // The figure's feet stand this far below the bar's bottom edge.
    static constexpr double FIGURE_BELOW_BOTTOM = 10;
    static constexpr double FIGURE_SCALE = 2;

    ShopGuestPanel(const std::shared_ptr<ShopGuestView>& shopGuestView, std::shared_ptr<ShopGuestLog> shopGuestLog);
    ~ShopGuestPanel() override;

    static std::shared_ptr<ShopGuestPanel> make(const std::shared_ptr<ShopGuestView>& shopGuestView,
                                                std::shared_ptr<ShopGuestLog> shopGuestLog);

    std::shared_ptr<ShopGuestView> shopGuestView() const { return viewAs<ShopGuestView>(); }
    const std::shared_ptr<ShopGuestLog>& shopGuestLog() const { return shopGuestLog_; }
    void setShopGuestLog(std::shared_ptr<ShopGuestLog> shopGuestLog) { shopGuestLog_ = std::move(shopGuestLog); }

    // The parts, built when the bar reaches the stage; null before.
    std::shared_ptr<platform::Button> okBtn() const;
    std::shared_ptr<platform::Button> skipBtn() const;
    std::shared_ptr<GridContainer> orderGrid() const;
    std::shared_ptr<GridContainer> rewardGrid() const;
    const ShopGuestFigure* figure() const;

    // The pleased ("1") and the angry ("3") figure.
    void please();
    void angry();
    // Builds the order cells again, while the guest is in the line.
    void refresh();
    // Hides and empties the order, empties the rewards and hides "스킵".
    void hideOrder();
    // Leaves the tick registry, empties both grids and removes and disposes every part.
    void clear();
    // The bar shows no countdown.
    void tick() override {}

protected:
    void buildDetail() override;
    void removedFromStage() override;

private:
    void addButtons();
    void onButton(const platform::Button* pressed);
    void sell();
    void sendAway();
    void end();

    std::shared_ptr<ShopGuestLog> shopGuestLog_;
    std::unique_ptr<ShopGuestParts> parts_;
};

}  // namespace orvo
