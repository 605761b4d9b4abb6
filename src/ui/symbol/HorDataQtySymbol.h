#pragma once

#include <cstdint>
#include <memory>

#include "ui/symbol/DataQtySymbol.h"

namespace orvo {

// A horizontal cost line: the icon on the left, the amount to its right, both vertically centred.
class HorDataQtySymbol : public DataQtySymbol {
public:
    static constexpr std::int32_t WIDTH = 200;
    static constexpr std::int32_t HEIGHT = 80;

    HorDataQtySymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale = 1, int fontSize = 0);

    static std::shared_ptr<HorDataQtySymbol> make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                                  double iconScale = 1, int fontSize = 0);
};

}  // namespace orvo
