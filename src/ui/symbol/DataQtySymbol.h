#pragma once

#include <cstdint>
#include <memory>

#include "data/IDataQty.h"
#include "platform/display/TextField.h"
#include "ui/symbol/DataSymbol.h"

namespace orvo {

// A record's icon with the size of a quantity. No sign is shown: a cost of -5 and a gain of 5 read
// alike. The cell keeps the quantity object it was given, not a copy.
class DataQtySymbol : public DataSymbol {
public:
    static constexpr std::int32_t WIDTH = 140;
    static constexpr std::int32_t HEIGHT = 160;
    static constexpr int kDefaultFontSize = 30;

    DataQtySymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale = 1, int fontSize = 0);

    static std::shared_ptr<DataQtySymbol> make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                               double iconScale = 1, int fontSize = 0);

    const IDataQtyPtr& dataQty() const { return dataQty_; }
    // The signed quantity; 0 without a quantity object.
    int qty() const;
    int fontSize() const { return fontSize_; }
    // Callers recolour, hide or move it.
    const std::shared_ptr<platform::TextField>& qtyTF() const { return qtyTF_; }
    // The width of the quantity text's bounds (price tags add it to the icon's width); the name is
    // the one every caller knows it by.
    double textBoundHeight() const;

protected:
    // Lays the text at the left edge, its bottom 10 units above the cell's bottom.
    void placeAtBottomLeft();
    // Puts the text in a fixed box with its top left corner at (x, y), vertically centred in it.
    void layTextInBox(double x, double y, double width, double height,
                      platform::TextHAlign hAlign = platform::TextHAlign::Left);

private:
    IDataQtyPtr dataQty_;
    int fontSize_;
    std::shared_ptr<platform::TextField> qtyTF_;
};

}  // namespace orvo
