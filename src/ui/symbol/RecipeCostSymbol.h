#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/symbol/OwnedNeededSymbol.h"

namespace orvo {

// An ingredient of a factory recipe: the icon, the inventory count against the need below it, and
// the check mark at the right. A player parameter (coins, diamonds) shows only the amount asked,
// still red while the player is short.
class RecipeCostSymbol : public OwnedNeededSymbol {
public:
    static constexpr std::int32_t WIDTH = 90;
    static constexpr std::int32_t HEIGHT = 120;

    explicit RecipeCostSymbol(IDataQtyPtr dataQty, double iconScale = 1, int fontSize = 0);

    static std::shared_ptr<RecipeCostSymbol> make(IDataQtyPtr dataQty, double iconScale = 1, int fontSize = 0);

    // The recipe window refreshes its grid after each order: the counts are read again.
    void refresh() override { showText(); }

protected:
    std::string countText(std::int64_t owned) const override;
};

}  // namespace orvo
