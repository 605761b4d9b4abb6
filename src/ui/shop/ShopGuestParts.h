#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <string>

#include "data/IDataQty.h"
#include "platform/display/Button.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Texture.h"
#include "toolkit/ui/GridContainer.h"

namespace orvo {

// The parts a shop guest's detail bar and its card in the shop window share: one icon-and-count cell
// per ordered good ("owned/needed", the inventory alone counted), one icon-and-quantity cell per
// reward, and the labelled buttons. Counts are read once, when the cells are made.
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

    ShopGuestParts() = delete;

    // One column of two rows of order cells.
    static std::shared_ptr<GridContainer> makeOrderGrid();
    // One column of two rows of reward cells, rowHeight apart.
    static std::shared_ptr<GridContainer> makeRewardGrid(int rowHeight);
    // The order's cells in ownColor; with markShort, a good the player holds too few of in
    // SHORT_COLOR instead.
    static void fillOrder(GridContainer& grid, const DataQtyList& costs, std::uint32_t ownColor, bool markShort);
    // The reward's cells, their quantities in textColor.
    static void fillRewards(GridContainer& grid, const DataQtyList& gains, std::uint32_t textColor);
    // A button of width x height on the back stretched to it (its corners kept when a nine-slice
    // grid is given), with its text in white "korHead".
    static std::shared_ptr<platform::Button> makeButton(std::shared_ptr<platform::Texture> back, int width, int height,
                                                        const std::string& text,
                                                        std::optional<platform::Rectangle> scale9Grid = std::nullopt);
};

}  // namespace orvo
