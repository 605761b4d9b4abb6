#pragma once

#include <cstdint>
#include <memory>

#include "ui/symbol/OwnedNeededSymbol.h"

namespace orvo {

// A horizontal free/needed line of a delivery order: the check mark over the icon's left side, the
// icon, then what is still free of the goods against the need. Free means the inventory less what
// the orders already chosen in the garage have set aside.
class HorDataQtyLogSymbol : public OwnedNeededSymbol {
public:
    static constexpr std::int32_t HEIGHT = 50;

    HorDataQtyLogSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale = 1,
                        int fontSize = 0);

    static std::shared_ptr<HorDataQtyLogSymbol> make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                                     double iconScale = 1, int fontSize = 0);

    // The inventory count plus the reservations (negative) of the player's keep logger.
    std::int64_t logQty() const override;
    const std::shared_ptr<platform::Image>& enoughImg() const { return checkImg(); }
};

}  // namespace orvo
