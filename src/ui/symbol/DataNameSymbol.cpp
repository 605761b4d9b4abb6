/*
 * Rearranges the base's centred icon into an icon over a name, all in the constructor. The base
 * has already added the icon, so the back goes in at index 0 to lie behind it.
 */
#include "ui/symbol/DataNameSymbol.h"

#include "conf/UIConfig.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr std::uint32_t kBackColor = 0xFFFFFF;
constexpr double kBackRadius = 10;
}  // namespace

DataNameSymbol::DataNameSymbol(std::int32_t pw, std::int32_t ph, DataPtr data, double iconScale, int fontSize)
    : DataSymbol(pw, ph, data, iconScale) {
    const int size = fontSize == 0 ? UIConfig::SMALL_KOR_SIZE() : fontSize;
    backShape_ = ShapeHelper::makeRoundRect(pw, ph, kBackRadius, kBackColor);
    addChildAt(backShape_, 0);
    // Half the width, not the height, centres the icon in the square upper part: in a 120 by 160
    // cell it moves from y 80 to y 60.
    iconImg()->setY(pw / 2.0);
    const std::string name = data ? data->name() : std::string(kNoDataText);
    nameTF_ = SymbolHelper::makeText(pw, size + 6, name,
                                     SymbolHelper::format(FontEmbed::KOR_HEAD, size, UIConfig::DEFAULT_FONT_COLOR(),
                                                          platform::TextHAlign::Center));
    // The box is size + 6 high, so it ends 4 units above the cell's bottom: size 20 in a cell 160
    // high spans y 130 to 156.
    nameTF_->setY(ph - size - 10);
    addChild(nameTF_);
}

std::shared_ptr<DataNameSymbol> DataNameSymbol::make(DataPtr data, double iconScale, int fontSize) {
    return std::make_shared<DataNameSymbol>(WIDTH, HEIGHT, std::move(data), iconScale, fontSize);
}

void DataNameSymbol::removeBackShape() {
    if (backShape_) backShape_->removeFromParent(true);
    backShape_.reset();
}

}  // namespace orvo
