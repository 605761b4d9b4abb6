/*
 * Writes a quantity's size over the base's icon cell. The text field first fits itself to its
 * content and stands at the bottom left; a derived cell can trade that for a fixed box through
 * layTextInBox. The text is written at construction, so a later change of the quantity object does
 * not reach it here.
 */
#include "ui/symbol/DataQtySymbol.h"

#include <cstdlib>

#include "conf/UIConfig.h"
#include "toolkit/asset/FontEmbed.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
DataPtr recordOf(const IDataQtyPtr& dataQty) { return dataQty ? dataQty->data() : nullptr; }

// Widening before the sign is dropped lets even the lowest 32-bit value have a positive
// counterpart. Without a quantity object the text is empty, not "0".
std::string absoluteText(const IDataQty* dataQty) {
    if (!dataQty) return {};
    return std::to_string(std::llabs(static_cast<long long>(dataQty->qty())));
}
}  // namespace

// The base is initialised first, so recordOf still reads the parameter before it is moved into
// dataQty_; the body has to use the member.
DataQtySymbol::DataQtySymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale, int fontSize)
    : DataSymbol(pw, ph, recordOf(dataQty), iconScale),
      dataQty_(std::move(dataQty)),
      fontSize_(fontSize == 0 ? kDefaultFontSize : fontSize) {
    auto format = SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::ENG_PLAIN), fontSize_,
                                       UIConfig::DEFAULT_FONT_COLOR());
    format.autoSize = platform::TextAutoSize::BothDirections;
    qtyTF_ = SymbolHelper::makeText(0, 0, absoluteText(dataQty_.get()), format);
    placeAtBottomLeft();
    addChild(qtyTF_);
}

std::shared_ptr<DataQtySymbol> DataQtySymbol::make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                                   double iconScale, int fontSize) {
    return std::make_shared<DataQtySymbol>(pw, ph, std::move(dataQty), iconScale, fontSize);
}

int DataQtySymbol::qty() const { return SymbolHelper::qtyOf(dataQty_.get()); }

double DataQtySymbol::textBoundHeight() const { return qtyTF_->textBounds().width; }

void DataQtySymbol::placeAtBottomLeft() {
    // A box 36 high in a cell 160 high starts at y 114 and ends at 150.
    qtyTF_->setPosition(0, ph() - 10 - qtyTF_->boxHeight());
}

void DataQtySymbol::layTextInBox(double x, double y, double width, double height, platform::TextHAlign hAlign) {
    auto format = qtyTF_->format();
    format.autoSize = platform::TextAutoSize::None;
    format.hAlign = hAlign;
    format.vAlign = platform::TextVAlign::Center;
    qtyTF_->setFormat(format);
    qtyTF_->setWidth(width);
    qtyTF_->setHeight(height);
    qtyTF_->setPosition(x, y);
}

}  // namespace orvo
