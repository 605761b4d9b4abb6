/*
 * Builds a card for one build-shop entry and reports presses of its build button. The constructor
 * only stores the entry and sets the key; the pictures are made in addedToStage(), once, when the
 * card first reaches the stage. The price is laid out last because it measures its room from the
 * button's top edge.
 */
#include "ui/blockSale/MonumentSymbol.h"

#include <algorithm>

#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr int kNameSize = 30;
constexpr double kIconScale = 1.2;
constexpr double kIconY = 160;
constexpr double kPriceY = 240;
constexpr int kPriceLineHeight = 36;
constexpr double kPriceGap = 4;
// As on the shop's cards, the price stands a little left of the middle.
constexpr double kPriceLeftShift = 20;
constexpr double kBuildButtonY = 320;
constexpr int kBuildTextSize = 27;
constexpr double kBuildButtonPressedScale = 1.02;
}  // namespace

// The base class gets a copy of the pointer and is initialised before blockSale_ takes the
// original by move. A null entry gives the id 0 and so the key "0".
MonumentSymbol::MonumentSymbol(const TextureAssetHelper& assetHelper, std::shared_ptr<BlockSale> blockSale,
                               bool skipCheck)
    : AtlasCard(WIDTH, HEIGHT, blockSale, assetHelper), blockSale_(std::move(blockSale)),
      skipCheck_(skipCheck) {
    setKey(std::to_string(id()));
}

std::shared_ptr<MonumentSymbol> MonumentSymbol::make(const TextureAssetHelper& assetHelper,
                                                     std::shared_ptr<BlockSale> blockSale, bool skipCheck) {
    return std::make_shared<MonumentSymbol>(assetHelper, std::move(blockSale), skipCheck);
}

int MonumentSymbol::id() const { return blockSale_ ? blockSale_->id() : 0; }

std::shared_ptr<BlockSaleOption> MonumentSymbol::blockSaleOption() const {
    if (!blockSale_ || blockSale_->options().empty()) return nullptr;
    return blockSale_->options().front();
}

void MonumentSymbol::addedToStage() {
    // The button doubles as the mark that the card is built, so a second arrival on the stage adds
    // no second set of children.
    if (buildBtn_) return;
    addBack(BACK_PICTURE, "monument card");
    addName(blockSale_ ? blockSale_->name() : "", kNameSize);
    iconImg_ = addIcon(blockSale_.get(), kIconScale, kIconY);
    addBuildButton();
    addPrice();
}

// A price of several lines rises above its usual place, so that the build button leaves every
// line in view.
void MonumentSymbol::addPrice() {
    const auto option = blockSaleOption();
    if (!option) return;
    auto price = VerticalPriceTag::make(pw(), kPriceLineHeight, option->costs());
    addChild(price);
    const double lines = double(option->costs().size());
    const double buttonTop = buildBtn_->y() - buildBtn_->pivotY();
    // With a button 60 high, its top is at 320 - 30 = 290. One line would allow 250, so the usual
    // 240 stands; two lines give 290 - 72 - 4 = 214 and the price moves up.
    const double y = std::min(kPriceY, buttonTop - lines * kPriceLineHeight - kPriceGap);
    price->setPosition((pw() - price->symbolBoundWidth()) * 0.5 - kPriceLeftShift, y);
}

void MonumentSymbol::addBuildButton() {
    buildBtn_ = std::make_shared<platform::Button>(buttonTexture(BUILD_BUTTON_PICTURE), BUILD_TEXT);
    auto format = DialogParts::korFormat(kBuildTextSize, DialogParts::WHITE);
    format.bold = true;
    buildBtn_->setTextFormat(format);
    buildBtn_->setScaleWhenDown(kBuildButtonPressedScale);
    // The pivot is the centre, so kBuildButtonY is the button's middle, and addPrice() has to
    // subtract pivotY to find its top.
    buildBtn_->setPivot(buildBtn_->width() * 0.5, buildBtn_->height() * 0.5);
    buildBtn_->setPosition(pw() * 0.5, kBuildButtonY);
    addChild(buildBtn_);
    sendOnTrigger(*buildBtn_, TRIGGERED);
}

}  // namespace orvo
