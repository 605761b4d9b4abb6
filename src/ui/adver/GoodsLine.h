#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "data/IDataQty.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace orvo {

class IconSymbol;

// One line of goods cells, 80 x 80 with the icon at 0.8, as many as the line holds; the goods past
// them are counted in the last place ("+3"), so the line never runs over what lies beside it. Each
// cell keeps its entry as its referer.
class GoodsLine : public platform::Sprite {
public:
    static constexpr int CELL_SIZE = 80;
    static constexpr double ICON_SCALE = 0.8;
    static constexpr double PITCH = 84;

    // icons and entries go together, in order; maxCells is what the line's room holds.
    GoodsLine(std::vector<std::shared_ptr<platform::Image>> icons, const DataQtyList& entries, std::size_t maxCells);

    // The cells that fit in width.
    static std::size_t cellsWithin(double width) { return std::size_t((width + PITCH - CELL_SIZE) / PITCH); }

    const std::vector<std::shared_ptr<IconSymbol>>& cells() const { return cells_; }
    // Null when every entry has its cell.
    const std::shared_ptr<platform::TextField>& moreTF() const { return moreTF_; }

private:
    std::vector<std::shared_ptr<IconSymbol>> cells_;
    std::shared_ptr<platform::TextField> moreTF_;
};

}  // namespace orvo
