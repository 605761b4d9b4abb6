#pragma once

#include <cstdint>
#include <memory>

#include "data/IDataQty.h"
#include "ui/symbol/DragSymbol.h"

namespace platform {
class TextField;
}

namespace orvo {

// A drag symbol for an item cost: the item's icon at scale 0.6 and the owned amount over the
// needed amount ("3/1"), red while the player holds fewer than needed.
class ItemDragSymbol : public DragSymbol {
public:
    static constexpr double ICON_SCALE = 0.6;
    static constexpr int FONT_SIZE = 30;
    static constexpr std::uint32_t ENOUGH_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t SHORT_COLOR = 0xFF3300;

    explicit ItemDragSymbol(IDataQtyPtr dataQty);

    const IDataQtyPtr& dataQty() const { return dataQty_; }
    // Stored only: the overlay that shows the symbol keeps what it stands for here.
    const DataPtr& data() const { return data_; }
    void setData(DataPtr data) { data_ = std::move(data); }
    // The player's quantity of the item.
    std::int64_t logQty() const;
    const std::shared_ptr<platform::TextField>& label() const { return label_; }

    void refresh() override;

private:
    IDataQtyPtr dataQty_;
    DataPtr data_;
    std::shared_ptr<platform::TextField> label_;
};

}  // namespace orvo
