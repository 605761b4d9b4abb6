/*
 * Draws one order as a tappable card. The texts and small icons are made when the card first
 * reaches the stage, and refresh then fills them from the order and the player's holdings. It
 * shows either the incomplete box with the order's parts over it or the complete box with those
 * parts hidden, and swaps the back image each time. Until build has run, a refresh changes
 * nothing, so an order may be set at any time before.
 */
#include "ui/station/StationOrderSymbol.h"

#include <cstdlib>
#include <string>

#include "data/DataManager.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "platform/display/TextField.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kIconScale = 0.9;
constexpr double kIconX = 20;
constexpr double kIconY = 50;
constexpr double kCountY = 60;
// The count is drawn in its bitmap font's own size (a size of -1); only the stand-in face, drawn
// while that font is not loaded, is given one.
constexpr int kCountNativeSize = -1;
constexpr int kCountStandInSize = 24;
constexpr int kCountHeight = 40;
constexpr double kSmallIconScale = 0.33;
constexpr double kSmallIconX = 30;
constexpr double kXpIconY = 120;
constexpr double kCoinIconY = 150;
constexpr double kAmountX = 60;
// A field 30 high placed at 105 has its middle at 120, the y of the experience icon; 135 matches
// the coin icon's 150 in the same way.
constexpr double kXpAmountY = 105;
constexpr double kCoinAmountY = 135;
constexpr int kAmountSize = 24;
constexpr int kAmountHeight = 30;
constexpr std::uint32_t kAmountColor = 0x000000;
constexpr std::uint32_t kStandInBack = 0xC0F0E6D2;

std::shared_ptr<platform::Image> goodIcon(const StationOrderPtr& order) {
    // The conditional with nullptr yields a temporary, which the const reference keeps alive to
    // the end of the function. An order without a cost passes null on to makeIcon.
    const auto& cost = order ? order->cost() : nullptr;
    auto icon = SymbolHelper::makeIcon(cost ? cost->data().get() : nullptr);
    icon->setPosition(kIconX, kIconY);
    return icon;
}

std::shared_ptr<platform::Image> paramIcon(const char* key, double y) {
    auto icon = SymbolHelper::makeIcon(DataManager::current().getDataByKey(key).get());
    icon->setScale(kSmallIconScale);
    icon->setPosition(kSmallIconX, y);
    icon->setTouchable(false);
    return icon;
}

// The field starts empty, since refresh writes the numbers, and takes no touches, so that a tap on
// the digits is left to the card's back.
std::shared_ptr<platform::TextField> text(double x, double y, double width, double height, int size,
                                          std::uint32_t color, const std::string& font) {
    auto field = SymbolHelper::makeText(width, height, "", SymbolHelper::format(SymbolHelper::faceFor(font), size, color));
    field->setPosition(x, y);
    field->setTouchable(false);
    return field;
}
}  // namespace

// The base is initialised before the members, so goodIcon still reads the parameter before it is
// moved into stationOrder_. From there on the parameter is empty, and the body must use the
// member.
StationOrderSymbol::StationOrderSymbol(StationOrderPtr stationOrder, const TextureAssetHelper& assetHelper)
    : IconSymbol(WIDTH, HEIGHT, goodIcon(stationOrder), kIconScale),
      stationOrder_(std::move(stationOrder)),
      assetHelper_(assetHelper) {
    const auto& cost = stationOrder_ ? stationOrder_->cost() : nullptr;
    // The cast gives null when the good does not implement IHasIcon, and the card then has no such
    // subject.
    setHasIcon(std::dynamic_pointer_cast<IHasIcon>(cost ? cost->data() : nullptr));
}

std::shared_ptr<StationOrderSymbol> StationOrderSymbol::make(StationOrderPtr stationOrder,
                                                             const TextureAssetHelper& assetHelper) {
    return std::make_shared<StationOrderSymbol>(std::move(stationOrder), assetHelper);
}

// On a card that has not been on the stage this just stores the order; addedToStage draws it
// later.
void StationOrderSymbol::setStationOrder(StationOrderPtr stationOrder) {
    stationOrder_ = std::move(stationOrder);
    refresh();
}

void StationOrderSymbol::addedToStage() {
    // countTF_ doubles as the mark that build has run, so a card put back on the stage is not
    // given its parts twice.
    if (!countTF_) build();
    IconSymbol::addedToStage();
    refresh();
}

void StationOrderSymbol::build() {
    const bool fontLoaded = platform::TextField::bitmapFont(FontEmbed::GNB_NUM_STROKE) != nullptr;
    // The count takes the right half of the card: it starts at 83.5 and is 83.5 wide.
    countTF_ = text(WIDTH / 2.0, kCountY, WIDTH / 2.0, kCountHeight, fontLoaded ? kCountNativeSize : kCountStandInSize,
                    ENOUGH_COLOR, FontEmbed::GNB_NUM_STROKE);
    addChild(countTF_);
    xpIcon_ = paramIcon(Param::XP_KEY, kXpIconY);
    addChild(xpIcon_);
    xpTF_ = text(kAmountX, kXpAmountY, WIDTH - kAmountX, kAmountHeight, kAmountSize, kAmountColor,
                 FontEmbed::GNB_NUM_PLAIN);
    addChild(xpTF_);
    coinIcon_ = paramIcon(Param::COIN_KEY, kCoinIconY);
    addChild(coinIcon_);
    coinTF_ = text(kAmountX, kCoinAmountY, WIDTH - kAmountX, kAmountHeight, kAmountSize, kAmountColor,
                   FontEmbed::GNB_NUM_PLAIN);
    addChild(coinTF_);
}

void StationOrderSymbol::refresh() {
    if (!countTF_ || !stationOrder_) return;
    if (stationOrder_->isComplete()) {
        showComplete();
        return;
    }
    // The parts are shown again explicitly, because an earlier complete state may have hidden them
    // on this same card.
    showBack(false);
    showOrderParts(true);
    const auto& cost = stationOrder_->cost();
    // The quantity is taken by magnitude, so a cost written as -5 asks for 5. Without a cost both
    // numbers are 0, and the card reads 0/0 in the colour for enough.
    const std::int64_t needed = cost ? std::llabs(static_cast<long long>(cost->qty())) : 0;
    const Me* me = SymbolHelper::player();
    const std::int64_t held = me && cost ? me->findQty(cost->key()) : 0;
    countTF_->setText(std::to_string(held) + "/" + std::to_string(needed));
    // Holding exactly the needed amount is enough: 5/5 takes ENOUGH_COLOR, 4/5 takes SHORT_COLOR.
    countTF_->setColor(held >= needed ? ENOUGH_COLOR : SHORT_COLOR);
    xpTF_->setText(std::to_string(stationOrder_->xp()));
    coinTF_->setText(std::to_string(stationOrder_->coin()));
}

// Draws the filled look without asking the order, so a later refresh returns the card to whatever
// the order itself says.
void StationOrderSymbol::showComplete() {
    if (!countTF_) return;
    showBack(true);
    showOrderParts(false);
}

void StationOrderSymbol::showOrderParts(bool visible) {
    const std::shared_ptr<platform::DisplayObject> parts[] = {countTF_, xpIcon_, xpTF_, coinIcon_, coinTF_, iconImg()};
    for (const auto& part : parts) {
        // A part may be null, such as an icon the base does not have.
        if (part) part->setVisible(visible);
    }
}

// The back lies under everything else of the card.
void StationOrderSymbol::showBack(bool complete) {
    // The old back has to leave the card before back_ is overwritten, or it would stay a child
    // beneath the new one. On the first call there is none yet.
    if (back_) back_->removeFromParent(true);
    back_ = SymbolHelper::makeImage(assetHelper_, complete ? COMPLETE_BOX : INCOMPLETE_BOX);
    // Without its picture the card keeps a pale back, so that it can still be tapped.
    if (!back_) back_ = std::make_shared<platform::Image>(platform::Texture::fromColor(WIDTH, HEIGHT, kStandInBack));
    back_->setTouchable(true);
    // build has already added the texts and icons by now, so a plain addChild would lay the back
    // over them.
    addChildAt(back_, 0);
}

}  // namespace orvo
