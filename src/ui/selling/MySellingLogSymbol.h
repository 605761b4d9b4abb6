#pragma once

#include <memory>

#include "ui/selling/SellingLogSymbol.h"

namespace orvo {

// The cell of a listing of the player's own stall. A sold listing keeps its price in view over the
// dimmed icon, without "판매완료": the coins that wait to be collected with a tap.
class MySellingLogSymbol : public SellingLogSymbol {
public:
    using SellingLogSymbol::SellingLogSymbol;

    static std::shared_ptr<MySellingLogSymbol> make(std::int32_t pw, std::int32_t ph, SellingLogPtr sellingLog,
                                                    std::shared_ptr<platform::Image> icon, double iconScale,
                                                    bool isHorizontal);

    void refresh() override;
};

}  // namespace orvo
