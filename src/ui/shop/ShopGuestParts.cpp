#include "ui/shop/ShopGuestParts.h"

#include <cstdlib>
#include <string>

#include "data/IHasIcon.h"
#include "log/Me.h"
#include "toolkit/asset/FontEmbed.h"
#include "ui/symbol/HorDataQtySymbol.h"
#include "ui/symbol/IconTextSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

std::shared_ptr<GridContainer> ShopGuestParts::makeOrderGrid() {
    return std::make_shared<GridContainer>(ORDER_WIDTH, ORDER_HEIGHT, 1, 2, 0, ORDER_ROW_GAP);
}

std::shared_ptr<GridContainer> ShopGuestParts::makeRewardGrid(int rowHeight) {
    return std::make_shared<GridContainer>(REWARD_WIDTH, rowHeight, 1, 2);
}

void ShopGuestParts::fillOrder(GridContainer& grid, const DataQtyList& costs, std::uint32_t ownColor,
                               bool markShort) {
    const Me* me = SymbolHelper::player();
    for (const auto& cost : costs) {
        if (!cost) continue;
        const DataPtr good = cost->data();
        const std::int64_t owned = me ? me->findQty(cost->key()) : 0;
        const std::int64_t needed = std::llabs(static_cast<long long>(cost->qty()));
        const bool isShort = owned + cost->qty() < 0;
        auto cell = std::make_shared<IconTextSymbol>(ORDER_WIDTH, ORDER_HEIGHT, SymbolHelper::makeIcon(good.get()),
                                                     ORDER_ICON_SCALE, true, ORDER_FONT_SIZE, std::string(),
                                                     markShort && isShort ? SHORT_COLOR : ownColor);
        cell->setText(std::to_string(owned) + "/" + std::to_string(needed));
        cell->setHasIcon(std::dynamic_pointer_cast<IHasIcon>(good));
        cell->setReferer(good);
        grid.add(cell);
    }
}

void ShopGuestParts::fillRewards(GridContainer& grid, const DataQtyList& gains, std::uint32_t textColor) {
    for (const auto& gain : gains) {
        if (!gain) continue;
        auto cell = HorDataQtySymbol::make(REWARD_WIDTH, REWARD_CELL_HEIGHT, gain, REWARD_ICON_SCALE);
        cell->qtyTF()->setColor(textColor);
        grid.add(cell);
    }
}

std::shared_ptr<platform::Button> ShopGuestParts::makeButton(std::shared_ptr<platform::Texture> back, int width,
                                                            int height, const std::string& text,
                                                            std::optional<platform::Rectangle> scale9Grid) {
    auto button = std::make_shared<platform::Button>(std::move(back), text);
    platform::TextFormat format;
    format.font = FontEmbed::KOR_HEAD;
    format.size = BUTTON_FONT_SIZE;
    format.color = BUTTON_TEXT_COLOR;
    button->setTextFormat(format);
    if (scale9Grid) button->setScale9Grid(scale9Grid);
    button->setWidth(width);
    button->setHeight(height);
    return button;
}

}  // namespace orvo
