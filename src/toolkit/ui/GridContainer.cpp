#include "toolkit/ui/GridContainer.h"

#include <algorithm>

namespace orvo {

GridContainer::GridContainer(std::int32_t symbolWidth, std::int32_t symbolHeight, std::int32_t colNum,
                             std::int32_t rowNum, std::int32_t colGap, std::int32_t rowGap, Padding padding)
    : symbolWidth_(symbolWidth),
      symbolHeight_(symbolHeight),
      // A count below 1 would divide by zero in the slot rule; such a grid is one column.
      colNum_(colNum > 0 ? colNum : 1),
      rowNum_(rowNum > 0 ? rowNum : 1),
      colGap_(colGap),
      rowGap_(rowGap),
      padding_(padding) {
    // A list is filled afresh each time its screen shows it; cells left behind would be stale and
    // keep their countdowns and pictures alive. The cells still hear their own departure first.
    addEventListener("removedFromStage", [this](platform::Event&) { clear(true); });
}

std::pair<std::int64_t, std::int64_t> GridContainer::cellOf(std::int64_t index) const {
    if (fillColumns_) return {index / rowNum_, index % rowNum_};
    if (colNum_ == 1) return {0, index};
    if (rowNum_ == 1) return {index, 0};
    return {index % colNum_, index / colNum_};
}

platform::Point GridContainer::slotPosition(std::size_t index) const {
    const auto [column, row] = cellOf(std::int64_t(index));
    return {double(padding_.left() + column * (symbolWidth_ + colGap_)),
            double(padding_.top() + row * (symbolHeight_ + rowGap_))};
}

void GridContainer::add(const std::shared_ptr<GridSymbol>& symbol) {
    if (!symbol) return;
    const platform::Point slot = slotPosition(symbols_.size());
    symbol->setPosition(slot.x, slot.y);
    addChild(symbol);
    symbols_.push_back(symbol);
    updateBounds();
}

void GridContainer::updateBounds() {
    const auto last = std::int64_t(symbols_.size()) - 1;
    std::int64_t column = last % colNum_, row = last / colNum_;
    if (last > colNum_ - 1) column = colNum_ - 1;
    if (rowNum_ == 1) {
        column = last;
        row = 0;
    }
    if (colNum_ == 1) {
        column = 0;
        row = last;
    }
    if (fillColumns_) {
        // The last column may be short; the grid is as high as a full one.
        column = last / rowNum_;
        row = std::min<std::int64_t>(last, rowNum_ - 1);
    }
    bounds_.width = double(column * (colGap_ + symbolWidth_) + symbolWidth_ + padding_.left() + padding_.right());
    bounds_.height = double(row * (rowGap_ + symbolHeight_) + symbolHeight_ + padding_.top() + padding_.bottom());
    dispatchResize();
}

void GridContainer::arrange(GridSymbol& symbol) const {
    for (std::size_t i = 0; i < symbols_.size(); ++i) {
        if (symbols_[i].get() != &symbol) continue;
        const platform::Point slot = slotPosition(i);
        symbol.setPosition(slot.x, slot.y);
        return;
    }
}

void GridContainer::refresh() {
    for (const auto& symbol : symbols_) symbol->refresh();
}

GridSymbol* GridContainer::getSymbolByKey(const std::string& key) const {
    for (const auto& symbol : symbols_)
        if (symbol->key() == key) return symbol.get();
    return nullptr;
}

void GridContainer::clear(bool dispose) {
    removeChildren(0, -1, dispose);
    symbols_.clear();
}

void GridContainer::hideOutsideSymbols(double pw, double ph) {
    for (int i = 0; i < numChildren(); ++i) {
        auto* symbol = dynamic_cast<GridSymbol*>(getChildAt(i).get());
        if (!symbol) continue;
        const double x0 = x() + symbol->x(), y0 = y() + symbol->y();
        const double x1 = x0 + symbol->pw(), y1 = y0 + symbol->ph();
        symbol->setVisible(!(x1 < 0 || y1 < 0 || x0 > pw || y0 > ph));
    }
}

}  // namespace orvo
