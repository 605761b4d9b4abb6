/*
 * Builds the icon in the constructor and keeps the record as the cell's referer, from which data()
 * casts it back. The record is copied to the base because the icon's initialiser still reads it.
 */
#include "ui/symbol/DataSymbol.h"

#include "ui/symbol/SymbolHelper.h"

namespace orvo {

DataSymbol::DataSymbol(std::int32_t pw, std::int32_t ph, DataPtr data, double iconScale)
    : GridSymbol(pw, ph, data), iconImg_(SymbolHelper::makeIcon(data.get())), iconScale_(iconScale) {
    iconImg_->setScale(iconScale_);
    iconImg_->setPosition(pw / 2.0, ph / 2.0);
    addChild(iconImg_);
}

std::shared_ptr<DataSymbol> DataSymbol::make(std::int32_t pw, std::int32_t ph, DataPtr data, double iconScale) {
    return std::make_shared<DataSymbol>(pw, ph, std::move(data), iconScale);
}

DataPtr DataSymbol::data() const { return SymbolHelper::refererAs<Data>(*this); }

}  // namespace orvo
