#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "ui/symbol/DataQtySymbol.h"

namespace orvo {

// An owned/needed cell for a cost: "owned/need", red while the player is short, with a check mark
// once there is enough. Counts are read from the player when built and on showText, never watched.
class NewDataQtyLogSymbol : public DataQtySymbol {
public:
    static constexpr std::uint32_t kShortColor = 0xFF3300;

    NewDataQtyLogSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale = 1,
                        int fontSize = 0);

    static std::shared_ptr<NewDataQtyLogSymbol> make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                                     double iconScale = 1, int fontSize = 0);

    // The inventory count of the record; 0 without a record or a signed-in player.
    std::int64_t logQty() const;
    std::int64_t need() const;
    // Re-reads the count and updates text, colour and check mark.
    void showText();
    const std::shared_ptr<platform::Image>& checkImg() const { return checkImg_; }

private:
    std::shared_ptr<platform::Image> checkImg_;
};

}  // namespace orvo
