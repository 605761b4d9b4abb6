/*
 * Sets icon cells side by side, PITCH apart, and ends the row with a count when there are more
 * goods than places.
 */
#include "ui/adver/GoodsLine.h"

#include "ui/selling/TradeScreenParts.h"
#include "ui/symbol/IconSymbol.h"

namespace orvo {

namespace {
constexpr int kMoreSize = 26;
}  // namespace

GoodsLine::GoodsLine(std::vector<std::shared_ptr<platform::Image>> icons, const DataQtyList& entries,
                     std::size_t maxCells) {
    setTouchable(false);
    const std::size_t goods = icons.size();
    // A full line keeps its last place for the count of the others.
    const std::size_t shown = goods > maxCells ? (maxCells > 0 ? maxCells - 1 : 0) : goods;
    for (std::size_t i = 0; i < shown; ++i) {
        auto& icon = icons[i];
        // A null icon still gets its cell, so later goods keep their places.
        if (icon) icon->setPosition(CELL_SIZE / 2.0, CELL_SIZE / 2.0);
        auto cell = std::make_shared<IconSymbol>(CELL_SIZE, CELL_SIZE, icon, ICON_SCALE);
        // There may be fewer entries than icons; the cells beyond them get no referer.
        if (i < entries.size()) cell->setReferer(entries[i]);
        cell->setX(double(i) * PITCH);
        addChild(cell);
        cells_.push_back(std::move(cell));
    }
    if (shown == goods || maxCells == 0) return;
    const std::string more = std::to_string(goods - shown);
    moreTF_ = TradeScreenParts::text(CELL_SIZE, CELL_SIZE, std::string(1, '+').append(more), kMoreSize);
    moreTF_->setX(double(shown) * PITCH);
    addChild(moreTF_);
}

}  // namespace orvo
