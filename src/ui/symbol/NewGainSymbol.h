#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "ui/symbol/DataQtySymbol.h"

namespace orvo {

// A reward cell: icon and amount on a black disc, the amount in white outlined digits.
class NewGainSymbol : public DataQtySymbol {
public:
    static constexpr std::int32_t WIDTH = 140;
    static constexpr std::int32_t HEIGHT = 140;

    NewGainSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale = 1, int fontSize = 0);

    static std::shared_ptr<NewGainSymbol> make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                               double iconScale = 1, int fontSize = 0);

    // The gain window shrinks the icon while a finger rests on the cell.
    void showTouchBegan();
    void showTouchEnded();
    const std::shared_ptr<platform::DisplayObject>& back() const { return back_; }

private:
    std::shared_ptr<platform::DisplayObject> back_;
};

}  // namespace orvo
