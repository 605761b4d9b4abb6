/*
 * The add methods each append a child placed by the card's width, so the order of the calls is the
 * stacking order and the back has to go first. A missing back picture is logged and left out,
 * while a missing button picture gives way to a plain coloured texture. sendOnTrigger turns a
 * button's press into the card's own event.
 */
#include "ui/symbol/AtlasCard.h"

#include <utility>

#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "toolkit/asset/IconTextureAssetHelper.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr std::uint32_t kNameColor = 0x333333;
constexpr int kNameHeight = 60;
constexpr double kNameY = 10;
constexpr int kStandInButtonWidth = 180;
constexpr int kStandInButtonHeight = 60;
constexpr std::uint32_t kStandInButtonColor = 0xFF4CAF50;
}  // namespace

AtlasCard::AtlasCard(std::int32_t width, std::int32_t height, std::any referer, const TextureAssetHelper& assetHelper)
    : GridSymbol(width, height, std::move(referer)), assetHelper_(assetHelper) {}

void AtlasCard::addBack(const std::string& picture, const std::string& cardName) {
    if (auto texture = assetHelper_.getTexture(picture)) {
        addChild(std::make_shared<platform::Image>(texture));
    } else {
        platform::logWarning("the " + cardName + "'s back \"" + picture + "\" is missing");
    }
}

void AtlasCard::addName(const std::string& name, int textSize) {
    auto nameTF = DialogParts::makeText(pw(), kNameHeight, name, textSize, kNameColor);
    nameTF->setY(kNameY);
    addChild(nameTF);
}

std::shared_ptr<platform::Image> AtlasCard::addIcon(const IHasIcon* hasIcon, double scale, double y) {
    auto icon = AssetHelperManager::current().iconAsset().makeIconImageByHasIcon(hasIcon);
    // With the pivot at the icon's middle, position and scale both act about its centre: on a card
    // 300 wide it stands at x 150, whatever the scale.
    icon->setPivot(icon->width() * 0.5, icon->height() * 0.5);
    icon->setScale(scale);
    icon->setPosition(pw() * 0.5, y);
    addChild(icon);
    return icon;
}

std::shared_ptr<platform::Texture> AtlasCard::buttonTexture(const std::string& picture) const {
    if (auto texture = assetHelper_.getTexture(picture)) return texture;
    return platform::Texture::fromColor(kStandInButtonWidth, kStandInButtonHeight, kStandInButtonColor);
}

void AtlasCard::sendOnTrigger(platform::Button& button, const char* eventType) {
    // The guard keeps a button that outlives the card from reaching the captured this. eventType
    // is captured as a pointer, so its text has to live as long as the listener.
    button.addEventListener(platform::Button::kTriggered, lifetime_.guard([this, eventType](platform::Event& event) {
        event.stopPropagation();
        dispatchEventWith(eventType, true);
    }));
}

}  // namespace orvo
