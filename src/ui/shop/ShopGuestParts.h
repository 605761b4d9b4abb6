#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/IDataQty.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Texture.h"
#include "toolkit/ui/GridContainer.h"

namespace orvo {

class ShopGuest;
class ShopGuestFigure;
class ShopGuestLog;
class ToolTipTouchHelper;

// What a shop guest's detail bar and its card in the shop window both show, built into the screen
// that holds them: one icon-and-count cell per ordered good ("owned/needed", the inventory alone
// counted, read once when the cells are made) with the goods' tooltips, one icon-and-quantity cell
// per reward, the guest's figure in its mood, and the "스킵" and "확인" buttons.
class ShopGuestParts {
public:
    static constexpr std::uint32_t SHORT_COLOR = 0xFF3300;
    static constexpr int ORDER_WIDTH = 160;
    static constexpr int ORDER_HEIGHT = 80;
    static constexpr int ORDER_ROW_GAP = 5;
    static constexpr double ORDER_ICON_SCALE = 0.8;
    static constexpr int ORDER_FONT_SIZE = 36;
    static constexpr int REWARD_WIDTH = 200;
    static constexpr int REWARD_CELL_HEIGHT = 80;
    static constexpr double REWARD_ICON_SCALE = 0.4;
    static constexpr const char* SKIP_TEXT = "스킵";
    static constexpr const char* OK_TEXT = "확인";
    static constexpr int BUTTON_FONT_SIZE = 36;
    static constexpr std::uint32_t BUTTON_TEXT_COLOR = 0xFFFFFF;

    // How the screen shows the counts: the order's and the reward's text colour, and whether a good
    // the player holds too few of is shown in SHORT_COLOR instead.
    struct Look {
        std::uint32_t textColor;
        bool markShort;
        int rewardRowHeight;
    };

    ShopGuestParts(platform::DisplayObjectContainer& holder, std::shared_ptr<ShopGuestLog> shopGuestLog, Look look);
    ~ShopGuestParts();
    ShopGuestParts(const ShopGuestParts&) = delete;
    ShopGuestParts& operator=(const ShopGuestParts&) = delete;

    // A button of width x height on the back stretched to it (its corners kept when a nine-slice
    // grid is given), with its text in white "korHead".
    static std::shared_ptr<platform::Button> makeButton(std::shared_ptr<platform::Texture> back, int width, int height,
                                                        const std::string& text,
                                                        std::optional<platform::Rectangle> scale9Grid = std::nullopt);

    // Each adds its part to the holder at the point given.
    void addOrder(const platform::Point& at);
    void addRewards(const platform::Point& at);
    // The figure with its feet at the point, in the default mood.
    void addFigure(const platform::Point& feet, double scale);
    // Both buttons go to one handler, which is told which was pressed.
    void addButtons(std::shared_ptr<platform::Button> skip, std::shared_ptr<platform::Button> ok,
                    std::function<void(const platform::Button*)> onPressed);

    // The figure of the mood ("1" pleased, "2" default, "3" angry), in place of the one shown.
    void showMood(const std::string& mood);
    // Builds the order cells again from the record and the player's goods.
    void refillOrder();
    // Hides and empties the order, empties the rewards and hides "스킵".
    void hideOrder();
    void clearGrids();
    // Stops and disposes the figure and ends the tooltips.
    void release();

    const std::shared_ptr<GridContainer>& orderGrid() const { return orderGrid_; }
    const std::shared_ptr<GridContainer>& rewardGrid() const { return rewardGrid_; }
    const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }
    const std::shared_ptr<platform::Button>& okBtn() const { return okBtn_; }
    const ShopGuestFigure* figure() const { return figure_.get(); }

private:
    void fillOrder();

    platform::DisplayObjectContainer& holder_;
    std::shared_ptr<ShopGuestLog> shopGuestLog_;
    Look look_;
    std::shared_ptr<GridContainer> orderGrid_;
    std::shared_ptr<GridContainer> rewardGrid_;
    std::unique_ptr<ShopGuestFigure> figure_;
    std::shared_ptr<platform::Button> skipBtn_;
    std::shared_ptr<platform::Button> okBtn_;
    std::unique_ptr<ToolTipTouchHelper> toolTips_;
};

}  // namespace orvo
