/*
 * Fills a cell only when it is needed: the constructor just hands the block over as referer, and
 * the first arrival on the stage makes the back and then the name over it. backShape_ doubles as
 * the mark that this is done, so a name changed later is not picked up.
 */
#include "ui/symbol/BlockSymbol.h"

#include "conf/UIConfig.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr std::uint32_t kBackColor = 0xFFFFFF;
constexpr double kBackRadius = 10;
constexpr double kNameAboveBottom = 20;
}  // namespace

BlockSymbol::BlockSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<Block> block)
    : GridSymbol(pw, ph, std::move(block)) {}

std::shared_ptr<BlockSymbol> BlockSymbol::make(std::shared_ptr<Block> block) {
    return std::make_shared<BlockSymbol>(WIDTH, HEIGHT, std::move(block));
}

std::shared_ptr<Block> BlockSymbol::block() const { return SymbolHelper::refererAs<Block>(*this); }

// Drawn once, however often the cell is shown.
void BlockSymbol::addedToStage() {
    if (backShape_) return;
    backShape_ = ShapeHelper::makeRoundRect(pw(), ph(), kBackRadius, kBackColor);
    addChild(backShape_);
    const auto owner = block();
    auto format = SymbolHelper::format(FontEmbed::KOR_HEAD, UIConfig::SMALL_NUM_SIZE(), kNameColor,
                                       platform::TextHAlign::Center, platform::TextVAlign::Top);
    // A long name wraps onto more lines below the first rather than over the cell's top.
    format.autoSize = platform::TextAutoSize::Vertical;
    // The box starts at height 0 and grows downwards with the text. In a cell 100 high its top is
    // at y 80, and a cell without a block gets an empty name.
    nameTF_ = SymbolHelper::makeText(pw(), 0, owner ? owner->name() : std::string(), format);
    nameTF_->setY(ph() - kNameAboveBottom);
    nameTF_->setTouchable(false);
    addChild(nameTF_);
}

}  // namespace orvo
