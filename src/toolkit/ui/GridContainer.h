#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "platform/display/Rectangle.h"
#include "toolkit/display/Padding.h"
#include "toolkit/ui/ContainerBase.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

// Fixed-pitch cells laid out in slots: rows of colNum cells growing downward, or a single row or
// column of any length when one count is 1. Scrollers read its layout bounds, not its drawn bounds;
// each add announces the change. Leaving the stage empties it, disposing its cells.
class GridContainer : public ContainerBase {
public:
    // A column count that keeps every cell of a one-row grid in its row, however many it gets.
    static constexpr std::int32_t ONE_ROW_COLUMNS = 1 << 20;

    GridContainer(std::int32_t symbolWidth, std::int32_t symbolHeight, std::int32_t colNum, std::int32_t rowNum,
                  std::int32_t colGap = 0, std::int32_t rowGap = 0, Padding padding = Padding());

    void add(const std::shared_ptr<GridSymbol>& symbol);
    // Puts the cell back at its slot (after a press effect scaled it about its centre).
    void arrange(GridSymbol& symbol) const;
    void refresh();
    GridSymbol* getSymbolByKey(const std::string& key) const;
    void clear(bool dispose = true);
    // Shows the cells whose design rectangle meets the view (0, 0, pw, ph) of the grid's parent.
    void hideOutsideSymbols(double pw, double ph);

    // The layout bounds: 0 x 0 until the first add.
    platform::Rectangle bounds() const override { return bounds_; }
    const Padding& padding() const { return padding_; }
    // Affects cells placed afterwards.
    void setPadding(const Padding& padding) { padding_ = padding; }
    // Cells go down a column of rowNum cells and then on to the next column, as many columns as they
    // need: a grid that scrolls sideways through a view of rowNum rows reaches every cell. Affects
    // cells placed afterwards.
    void setFillColumns(bool on) { fillColumns_ = on; }
    bool fillsColumns() const { return fillColumns_; }
    const std::vector<std::shared_ptr<GridSymbol>>& symbols() const { return symbols_; }
    platform::Point slotPosition(std::size_t index) const;

private:
    void updateBounds();
    // The column and row of the cell at that index.
    std::pair<std::int64_t, std::int64_t> cellOf(std::int64_t index) const;

    std::int32_t symbolWidth_, symbolHeight_, colNum_, rowNum_, colGap_, rowGap_;
    Padding padding_;
    bool fillColumns_ = false;
    std::vector<std::shared_ptr<GridSymbol>> symbols_;
    platform::Rectangle bounds_;
};

}  // namespace orvo
