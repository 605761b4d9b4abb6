#pragma once

#include <cstdint>
#include <memory>

#include "ui/symbol/OwnedNeededSymbol.h"

namespace orvo {

// An owned/needed cell of the cost dialogs: the inventory count against the need under the icon,
// the check mark at its lower left corner.
class NewDataQtyLogSymbol : public OwnedNeededSymbol {
public:
    static constexpr double kCheckScale = 0.75;

    NewDataQtyLogSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale = 1,
                        int fontSize = 0);

    static std::shared_ptr<NewDataQtyLogSymbol> make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                                     double iconScale = 1, int fontSize = 0);

protected:
    // The field sizes itself to its text, so its bottom edge is placed again after every change.
    void placeText() override { placeAtBottomLeft(); }
};

}  // namespace orvo
