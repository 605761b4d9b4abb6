/*
 * Draws one shop card completely in its constructor, from an offer that has already settled what
 * the player may do. The fixed parts come first: back, name, count, icon, a hidden build button
 * and the badge. Then exactly one branch finishes the card: a locked note, a missing prerequisite
 * or the price. Only the price branch reveals the button, whose press leaves the card as a
 * bubbling event. Text and icons pass through the shared atlas under names that carry the entry's
 * id or the icon's name.
 */
#include "ui/blockSale/BlockSaleSymbol.h"

#include "data/DataManager.h"
#include "data/meta/ALocalString.h"
#include "data/block/Block.h"
#include "data/meta/BlockSale.h"
#include "data/meta/Icon.h"
#include "manager/AssetHelperManager.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "toolkit/asset/IconTextureAssetHelper.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/blockSale/BlockSaleAtlas.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr std::uint32_t kTextColor = 0x4A2F14;
constexpr int kNameSize = 28;
constexpr double kNameY = 10;
constexpr int kCountSize = 24;
constexpr double kCountX = 107;
constexpr double kCountY = 70;
constexpr int kCountWidth = 120;
constexpr int kCountHeight = 30;
constexpr double kIconScale = 1.2;
constexpr double kIconY = 160;
constexpr double kLockedAlpha = 0.5;
constexpr double kBuildButtonY = 320;
constexpr double kBuildButtonPressedScale = 1.02;
constexpr int kStandInButtonWidth = 180;
constexpr int kStandInButtonHeight = 60;
constexpr std::uint32_t kStandInButtonColor = 0xFF4CAF50;
constexpr double kPrerequisiteScale = 0.6;
constexpr double kPrerequisiteX = 40;
constexpr double kPrerequisiteTextX = 50;
constexpr double kPrerequisiteY = 280;
constexpr int kPrerequisiteSize = 24;
constexpr double kPriceY = 240;
constexpr int kPriceLineHeight = 36;
constexpr double kPriceLeftShift = 20;
constexpr double kLockedY = 307;
constexpr int kLockedSize = 24;
constexpr double kBadgeInset = 6;

// A text sized to itself, left-aligned; markup reads the colour tags of the locked note.
std::shared_ptr<platform::TextField> fittedText(const std::string& text, int size, bool markup = false) {
    // The field starts at 1 by 1 and grows with its text in both directions, so callers can centre
    // it by its real width.
    auto format = DialogParts::korFormat(size, kTextColor);
    format.bold = true;
    auto field = std::make_shared<platform::TextField>(1, 1, text, format);
    field->setMarkup(markup);
    field->setAutoSize(platform::TextAutoSize::BothDirections);
    return field;
}

std::string iconName(const IHasIcon* hasIcon) {
    const auto icon = hasIcon ? hasIcon->icon() : nullptr;
    // A null object and one without an icon share the name "0_", and so one atlas picture.
    return icon ? icon->assetName() : std::string("0_");
}

// The icon of an entry or block, copied into the atlas under its icon name once per tab.
std::shared_ptr<platform::DisplayObject> iconPicture(BlockSaleAtlas& atlas, const IHasIcon* hasIcon) {
    const std::string name = iconName(hasIcon);
    if (const auto drawn = atlas.texture(name)) return std::make_shared<platform::Image>(drawn);
    return atlas.draw(name, AssetHelperManager::current().iconAsset().makeIconImageByHasIcon(hasIcon));
}

// With the pivot in the middle, setPosition() places the centre and scaling grows evenly to all
// sides.
void centrePivot(platform::DisplayObject& object) { object.setPivot(object.width() * 0.5, object.height() * 0.5); }

}  // namespace

BlockSaleSymbol::BlockSaleSymbol(BlockSaleAtlas& atlas, BlockSaleOffer offer)
    : GridSymbol(WIDTH, HEIGHT, offer.blockSale()), offer_(std::move(offer)) {
    setKey(std::to_string(id()));
    // Order matters here: later children lie over earlier ones, addLockedNote() dims the icon that
    // addIcon() made, and addPrice() shows the button that addBuildButton() made.
    addBack(atlas);
    addName(atlas);
    addCount(atlas);
    addIcon(atlas);
    addBuildButton(atlas);
    if (offer_.isNew()) addNewBadge(atlas);
    // The lock is tested before the prerequisite, so a card that is locked and also lacks a
    // prerequisite shows only the lock.
    if (!isBuildable()) {
        addLockedNote(atlas);
    } else if (offer_.missingPrerequisites() > 0) {
        addPrerequisite(atlas);
    } else {
        addPrice();
    }
}

std::shared_ptr<BlockSaleSymbol> BlockSaleSymbol::make(BlockSaleAtlas& atlas, BlockSaleOffer offer) {
    return std::make_shared<BlockSaleSymbol>(atlas, std::move(offer));
}

int BlockSaleSymbol::id() const { return blockSale() ? blockSale()->id() : 0; }

void BlockSaleSymbol::addBack(BlockSaleAtlas& atlas) {
    if (const auto back = atlas.texture(BACK_PICTURE)) addChild(std::make_shared<platform::Image>(back));
}

// Needs an entry behind the offer, because its name is read directly. The localised name wins over
// the entry's own when there is one.
void BlockSaleSymbol::addName(BlockSaleAtlas& atlas) {
    const auto strings = blockSale()->localString();
    const std::string text = strings ? strings->getRealName() : blockSale()->name();
    // The prefix keeps one card's texts apart in the atlas: entry 12 uses "name_12", "count_12",
    // "pre_12" and "locked_12".
    auto name = atlas.draw("name_" + std::to_string(id()), fittedText(text, kNameSize));
    name->setPosition((pw() - name->width()) * 0.5, kNameY);
    addChild(name);
}

void BlockSaleSymbol::addCount(BlockSaleAtlas& atlas) {
    // Without a bound there is nothing to count against, so countText_ stays null.
    if (offer_.isUnlimited()) return;
    auto format = DialogParts::korFormat(kCountSize, kTextColor);
    format.bold = true;
    format.hAlign = platform::TextHAlign::Right;
    const std::string text = std::to_string(offer_.owned()) + "/" + std::to_string(offer_.allowance());
    countText_ = atlas.draw("count_" + std::to_string(id()),
                            std::make_shared<platform::TextField>(kCountWidth, kCountHeight, text, format));
    // The field spans x 107 to 227 and is right-aligned, so the count ends 30 short of the card's
    // right edge however many digits it has.
    countText_->setPosition(kCountX, kCountY);
    addChild(countText_);
}

void BlockSaleSymbol::addIcon(BlockSaleAtlas& atlas) {
    iconImg_ = iconPicture(atlas, blockSale().get());
    centrePivot(*iconImg_);
    iconImg_->setScale(kIconScale);
    iconImg_->setPosition(pw() * 0.5, kIconY);
    addChild(iconImg_);
}

void BlockSaleSymbol::addBuildButton(BlockSaleAtlas& atlas) {
    auto texture = atlas.texture(MERGED_BUILD_BTN_TEX);
    // Without the merged picture the button is a plain patch, so the card can still be pressed.
    if (!texture) texture = platform::Texture::fromColor(kStandInButtonWidth, kStandInButtonHeight, kStandInButtonColor);
    buildBtn_ = std::make_shared<platform::Button>(texture);
    buildBtn_->setScaleWhenDown(kBuildButtonPressedScale);
    centrePivot(*buildBtn_);
    buildBtn_->setPosition(pw() * 0.5, kBuildButtonY);
    // Stays hidden on locked cards and on those missing a prerequisite; addPrice() turns it on.
    buildBtn_->setVisible(false);
    addChild(buildBtn_);
    buildBtn_->addEventListener(platform::Button::kTriggered, lifetime_.guard([this](platform::Event& event) {
        // The button's own event ends here and the card sends its own, so listeners further up see
        // the card as the target.
        event.stopPropagation();
        dispatchEventWith(TRIGGERED, true);
    }));
}

void BlockSaleSymbol::addNewBadge(BlockSaleAtlas& atlas) {
    const auto badge = atlas.texture(NEW_PICTURE);
    if (!badge) return;
    newBadge_ = std::make_shared<platform::Image>(badge);
    // A badge 70 wide sits at x 257 - 70 - 6 = 181, leaving the same inset at the top and on the
    // right.
    newBadge_->setPosition(pw() - newBadge_->width() - kBadgeInset, kBadgeInset);
    newBadge_->setTouchable(false);
    addChild(newBadge_);
}

void BlockSaleSymbol::addPrerequisite(BlockSaleAtlas& atlas) {
    const auto block = DataManager::current().getDataByKeyAs<Block>(offer_.prerequisiteKey());
    prerequisiteIcon_ = iconPicture(atlas, block.get());
    centrePivot(*prerequisiteIcon_);
    prerequisiteIcon_->setScale(kPrerequisiteScale);
    prerequisiteIcon_->setPosition(kPrerequisiteX, kPrerequisiteY);
    addChild(prerequisiteIcon_);
    auto note = atlas.draw("pre_" + std::to_string(id()), fittedText(offer_.prerequisiteText(), kPrerequisiteSize));
    // The note starts 10 right of the icon's centre and shares its middle line: a height of 30
    // puts its top at 265.
    note->setPosition(kPrerequisiteTextX, kPrerequisiteY - note->height() * 0.5);
    addChild(note);
}

void BlockSaleSymbol::addPrice() {
    // Only skipCheck can lead here without a tier, as isBuildable() otherwise demands one. Such a
    // card shows neither price nor button.
    if (!optionByQty()) return;
    auto price = VerticalPriceTag::make(pw(), kPriceLineHeight, optionByQty()->costs());
    // Centred on the tag's bounds, then moved 20 left: bounds 117 wide give (257 - 117) / 2 - 20 =
    // 50.
    price->setPosition((pw() - price->symbolBoundWidth()) * 0.5 - kPriceLeftShift, kPriceY);
    addChild(price);
    priceShown_ = true;
    buildBtn_->setVisible(true);
}

void BlockSaleSymbol::addLockedNote(BlockSaleAtlas& atlas) {
    // Markup is on because lockedText() colours the level with a font tag.
    lockedNote_ = atlas.draw("locked_" + std::to_string(id()), fittedText(offer_.lockedText(), kLockedSize, true));
    lockedNote_->setPosition((pw() - lockedNote_->width()) * 0.5, kLockedY);
    addChild(lockedNote_);
    iconImg_->setAlpha(kLockedAlpha);
}

}  // namespace orvo
