/*
 * Draws one stall listing as a cell. The constructor only stores the listing and passes the icon
 * to the base; the back, the texts and the price tag are made when the cell first reaches the
 * stage, followed by a refresh. refresh derives what is visible from the listing's current state,
 * so it can be called after each change of the listing, and it does nothing before the parts
 * exist.
 */
#include "ui/selling/SellingLogSymbol.h"

#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/selling/TradeScreenParts.h"

namespace orvo {

namespace {
// The white back keeps this much of the cell free round it, so that cells side by side stay apart.
constexpr double kBackInset = 6;
constexpr double kBackRadius = 16;
constexpr std::uint32_t kBackColor = 0xFFFFFF;
constexpr double kIconCentreY = 82;
constexpr double kQtyX = 16;
constexpr double kQtyY = 12;
constexpr double kQtyWidth = 60;
constexpr double kQtyHeight = 40;
constexpr int kQtySize = 30;
constexpr int kPriceLineHeight = 50;
constexpr double kPriceBottomInset = 14;
}  // namespace

SellingLogSymbol::SellingLogSymbol(std::int32_t pw, std::int32_t ph, SellingLogPtr sellingLog,
                                   std::shared_ptr<platform::Image> icon, double iconScale, bool isHorizontal)
    : IconTextSymbol(pw, ph, std::move(icon), iconScale, isHorizontal, kQtySize), sellingLog_(std::move(sellingLog)) {
    // Uses the member, because the parameter has been moved from by now.
    setReferer(sellingLog_);
}

SellingLogSymbol::~SellingLogSymbol() = default;

std::shared_ptr<SellingLogSymbol> SellingLogSymbol::make(std::int32_t pw, std::int32_t ph, SellingLogPtr sellingLog,
                                                         std::shared_ptr<platform::Image> icon, double iconScale,
                                                         bool isHorizontal) {
    return std::make_shared<SellingLogSymbol>(pw, ph, std::move(sellingLog), std::move(icon), iconScale,
                                              isHorizontal);
}

// Built once: the cell may reach the stage again as its list scrolls.
void SellingLogSymbol::addedToStage() {
    IconTextSymbol::addedToStage();
    if (built_) return;
    // Set before refresh, which returns early while it is false. refresh is virtual, so a derived
    // cell's version runs here as well.
    built_ = true;
    build();
    refresh();
}

void SellingLogSymbol::build() {
    // Index 0 puts the back behind the children that are already there. In a cell of 220 it is 208
    // wide and starts at 6.
    addChildAt(ShapeHelper::makeRoundRect(pw() - 2 * kBackInset, ph() - 2 * kBackInset, kBackRadius, kBackColor), 0);
    getChildAt(0)->setPosition(kBackInset, kBackInset);
    if (const auto& icon = iconImg()) icon->setPosition(pw() / 2.0, kIconCentreY);

    qtyTF_ = TradeScreenParts::text(kQtyWidth, kQtyHeight, "", kQtySize, TradeScreenParts::TEXT_COLOR,
                                    platform::TextHAlign::Left);
    qtyTF_->setPosition(kQtyX, kQtyY);
    addChild(qtyTF_);

    const int priceWidth = pw() - 2 * static_cast<int>(kBackInset);
    priceTag_ = VerticalPriceTag::make(priceWidth, kPriceLineHeight, {});
    // In a cell 220 high the price line starts at 150 and ends at 200, 14 above the lower edge of
    // the back.
    priceTag_->setY(ph() - kBackInset - kPriceBottomInset - kPriceLineHeight);
    priceTag_->setTouchable(false);
    addChild(priceTag_);

    // As large as the cell and added last, so the text lies over the icon and the other parts.
    soldTF_ = TradeScreenParts::text(pw(), ph(), SOLD_TEXT, SOLD_FONT_SIZE, 0xCC3300);
    soldTF_->setVisible(false);
    addChild(soldTF_);
}

void SellingLogSymbol::refresh() {
    if (!built_ || !sellingLog_) return;
    // A listing without data shows neither icon nor quantity, but its price stays in view as long
    // as it is not sold.
    const bool known = sellingLog_->data() != nullptr;
    const bool sold = sellingLog_->isSold();
    if (const auto& icon = iconImg()) {
        icon->setVisible(known);
        // Set in both cases, so an icon dimmed earlier becomes opaque again if the listing is no
        // longer sold.
        icon->setAlpha(sold ? SOLD_ICON_ALPHA : 1);
    }
    qtyTF_->setText(std::to_string(sellingLog_->qty()));
    qtyTF_->setVisible(known && !sold);
    // The costs have to be set before the tag's width is read below, as the width follows from
    // what it shows.
    priceTag_->setCosts({sellingLog_->coinCost()});
    // The line is as wide as its icon and amount: centred under the goods.
    priceTag_->setX((pw() - priceTag_->symbolBoundWidth()) / 2.0);
    priceTag_->setVisible(!sold);
    soldTF_->setVisible(sold);
}

}  // namespace orvo
