#include "ui/market/MySellingSymbol.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kIconX = MySellingSymbol::WIDTH / 2.0;
constexpr double kIconY = 72;
constexpr double kQtyX = 10;
constexpr double kQtyY = 6;
constexpr int kQtyWidth = 100;
constexpr int kQtyHeight = 48;
constexpr int kQtySize = 30;
constexpr std::uint32_t kQtyColor = 0xFFFFFF;
constexpr double kPriceY = 132;
constexpr int kPriceLineHeight = 44;
constexpr int kPhaseSize = 33;
constexpr int kSoldSize = 40;
constexpr double kTextMargin = 10;
constexpr double kSoldY = 20;
constexpr double kSoldHeight = 100;
}  // namespace

MySellingSymbol::MySellingSymbol(SellingPtr selling, bool readOnly)
    : GridSymbol(WIDTH, HEIGHT, std::move(selling)), readOnly_(readOnly) {}

std::shared_ptr<MySellingSymbol> MySellingSymbol::make(SellingPtr selling, bool readOnly) {
    return std::make_shared<MySellingSymbol>(std::move(selling), readOnly);
}

SellingPtr MySellingSymbol::selling() const { return SymbolHelper::refererAs<Selling>(*this); }

// Drawn on arrival, so the price tag, whose lines exist only on the stage, is centred on them.
void MySellingSymbol::addedToStage() { refresh(); }

// At size 40 the sold-off word takes two lines; broken before its parenthesis, each line reads whole.
std::string MySellingSymbol::soldOffLines() {
    std::string lines = SOLD_OFF_TEXT;
    lines.insert(lines.find('('), "\n");
    return lines;
}

// The phases in the order they are told apart: locked, empty, sold off (still in the selling phase,
// but past its 12 hours), selling, then bought.
MySellingSymbol::Look MySellingSymbol::lookOf(const Selling* slot) {
    if (!slot) return Look::None;
    if (slot->isLocked()) return Look::Locked;
    if (slot->isEmpty()) return Look::Empty;
    if (slot->isSoldOff()) return Look::SoldOff;
    if (slot->isSelling()) return Look::Selling;
    return Look::Sold;
}

bool MySellingSymbol::isOutOfDate() const { return lookOf(selling().get()) != drawnLook_; }

void MySellingSymbol::refresh() {
    removeChildren(0, -1, true);
    iconImg_.reset();
    qtyTF_.reset();
    priceTag_.reset();
    stateTF_.reset();
    back_ = std::make_shared<platform::Quad>(WIDTH, HEIGHT, BACK_COLOR);
    addChild(back_);
    const auto slot = selling();
    drawnLook_ = lookOf(slot.get());
    if (slot) addGoods(*slot);
    switch (drawnLook_) {
        case Look::None: break;
        case Look::Locked:
            addState(LOCKED_TEXT, kPhaseSize, TEXT_COLOR, kTextMargin, HEIGHT - 2 * kTextMargin, false);
            break;
        case Look::Empty:
            if (!readOnly_) addState(EMPTY_TEXT, kPhaseSize, TEXT_COLOR, kTextMargin, HEIGHT - 2 * kTextMargin);
            break;
        case Look::Selling: addPrice(slot->cost()); break;
        case Look::SoldOff:
            // What the collection pays, not the price nobody paid.
            if (qtyTF_) qtyTF_->setVisible(false);
            if (iconImg_) iconImg_->setAlpha(SOLD_ICON_ALPHA);
            addPrice(DataQty::make(Param::COIN_KEY, static_cast<int>(std::min<std::int64_t>(slot->coinsDue(), INT32_MAX))));
            addState(soldOffLines().c_str(), kSoldSize, SOLD_COLOR, kSoldY, kSoldHeight);
            break;
        case Look::Sold:
            if (iconImg_) iconImg_->setAlpha(SOLD_ICON_ALPHA);
            addPrice(slot->cost());
            addState(SOLD_TEXT, kSoldSize, SOLD_COLOR, kSoldY, kSoldHeight);
            break;
    }
}

void MySellingSymbol::addGoods(const Selling& slot) {
    const auto& goods = slot.gain();
    if (!goods) return;
    iconImg_ = SymbolHelper::makeIcon(goods->data().get());
    iconImg_->setScale(ICON_SCALE);
    iconImg_->setPosition(kIconX, kIconY);
    iconImg_->setTouchable(false);
    addChild(iconImg_);
    qtyTF_ = SymbolHelper::makeText(kQtyWidth, kQtyHeight, std::to_string(goods->qty()),
                                    SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::ENG_STROKE), kQtySize,
                                                         kQtyColor, platform::TextHAlign::Left,
                                                         platform::TextVAlign::Top));
    qtyTF_->setPosition(kQtyX, kQtyY);
    qtyTF_->setTouchable(false);
    addChild(qtyTF_);
}

// A stored price may be negative (the NPC stall's and the dummy sellers'); the tag shows its size.
void MySellingSymbol::addPrice(const IDataQtyPtr& price) {
    if (!price) return;
    priceTag_ = VerticalPriceTag::make(WIDTH, kPriceLineHeight, {price});
    priceTag_->setY(kPriceY);
    priceTag_->setTouchable(false);
    addChild(priceTag_);
    priceTag_->setX((WIDTH - priceTag_->symbolBoundWidth()) * 0.5);
}

// Phase words run in the Korean face and shrink to their box rather than run over the cell; a word
// that must not break mid-word ("잠겨있습니다.") shrinks to one line.
void MySellingSymbol::addState(const char* text, int size, std::uint32_t color, double y, double height,
                               bool wrap) {
    auto format = SymbolHelper::format(FontEmbed::KOR_HEAD, size, color, platform::TextHAlign::Center,
                                       platform::TextVAlign::Center);
    format.autoScale = true;
    format.wordWrap = wrap;
    stateTF_ = SymbolHelper::makeText(WIDTH - 2 * kTextMargin, height, text, format);
    stateTF_->setPosition(kTextMargin, y);
    stateTF_->setTouchable(false);
    addChild(stateTF_);
}

}  // namespace orvo
