#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "ui/symbol/DataQtySymbol.h"

namespace orvo {

// The base of the owned/needed cells: what the player has of a cost's record against its need,
// written "owned/need", red while the player is short, with a check mark exactly when there is
// enough. Counts are read when the cell is built and on showText, never watched; each cell calls
// showText at the end of its own construction.
class OwnedNeededSymbol : public DataQtySymbol {
public:
    static constexpr std::uint32_t kShortColor = 0xFF3300;

    // What the player has of the cell's record: the inventory count by default; 0 without a record
    // or a signed-in player.
    virtual std::int64_t logQty() const;
    // The size of the cost, whatever its sign.
    std::int64_t need() const;
    // Re-reads the count and updates text, colour and check mark.
    void showText();
    // Shows the need as met whatever the player holds ("5/5", default colour, check mark): goods
    // already set aside for this very cost.
    void showMet();
    const std::shared_ptr<platform::Image>& checkImg() const { return checkImg_; }

protected:
    OwnedNeededSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale, int fontSize);

    // "owned/need"; a cell that shows only the need says so here.
    virtual std::string countText(std::int64_t owned) const;
    // Puts the text where the cell wants it once its content changed.
    virtual void placeText() {}
    // Text, colour and check mark for a count, met or short.
    void showCount(std::int64_t owned, bool enough);

private:
    std::shared_ptr<platform::Image> checkImg_;
};

}  // namespace orvo
