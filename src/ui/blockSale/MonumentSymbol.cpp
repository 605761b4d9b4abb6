#include "ui/blockSale/MonumentSymbol.h"

#include <algorithm>

#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr std::uint32_t kNameColor = 0x333333;
constexpr int kNameHeight = 60;
constexpr double kNameY = 10;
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
constexpr int kStandInButtonWidth = 180;
constexpr int kStandInButtonHeight = 60;
constexpr std::uint32_t kStandInButtonColor = 0xFF4CAF50;
}  // namespace

MonumentSymbol::MonumentSymbol(const TextureAssetHelper& assetHelper, std::shared_ptr<BlockSale> blockSale,
                               bool skipCheck)
    : GridSymbol(WIDTH, HEIGHT, blockSale), assetHelper_(assetHelper), blockSale_(std::move(blockSale)),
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
    if (buildBtn_) return;
    addBack();
    addName();
    addIcon();
    addBuildButton();
    addPrice();
}

void MonumentSymbol::addBack() {
    if (auto texture = assetHelper_.getTexture(BACK_PICTURE)) {
        addChild(std::make_shared<platform::Image>(texture));
    } else {
        platform::logWarning(std::string("the monument card's back \"") + BACK_PICTURE + "\" is missing");
    }
}

void MonumentSymbol::addName() {
    auto name = DialogParts::makeText(pw(), kNameHeight, blockSale_ ? blockSale_->name() : "", kNameSize, kNameColor);
    name->setY(kNameY);
    addChild(name);
}

void MonumentSymbol::addIcon() {
    iconImg_ = AssetHelperManager::current().iconAsset().makeIconImageByHasIcon(blockSale_.get());
    iconImg_->setPivot(iconImg_->width() * 0.5, iconImg_->height() * 0.5);
    iconImg_->setScale(kIconScale);
    iconImg_->setPosition(pw() * 0.5, kIconY);
    addChild(iconImg_);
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
    const double y = std::min(kPriceY, buttonTop - lines * kPriceLineHeight - kPriceGap);
    price->setPosition((pw() - price->symbolBoundWidth()) * 0.5 - kPriceLeftShift, y);
}

void MonumentSymbol::addBuildButton() {
    auto texture = assetHelper_.getTexture(BUILD_BUTTON_PICTURE);
    if (!texture) texture = platform::Texture::fromColor(kStandInButtonWidth, kStandInButtonHeight, kStandInButtonColor);
    buildBtn_ = std::make_shared<platform::Button>(texture, BUILD_TEXT);
    auto format = DialogParts::korFormat(kBuildTextSize, DialogParts::WHITE);
    format.bold = true;
    buildBtn_->setTextFormat(format);
    buildBtn_->setScaleWhenDown(kBuildButtonPressedScale);
    buildBtn_->setPivot(buildBtn_->width() * 0.5, buildBtn_->height() * 0.5);
    buildBtn_->setPosition(pw() * 0.5, kBuildButtonY);
    addChild(buildBtn_);
    buildBtn_->addEventListener(platform::Button::kTriggered, lifetime_.guard([this](platform::Event& event) {
        event.stopPropagation();
        dispatchEventWith(TRIGGERED, true);
    }));
}

}  // namespace orvo
