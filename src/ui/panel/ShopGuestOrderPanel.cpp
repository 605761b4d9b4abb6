#include "ui/panel/ShopGuestOrderPanel.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "data/IHasIcon.h"
#include "log/Me.h"
#include "log/object/ShopGuestLog.h"
#include "manager/AssetHelperManager.h"
#include "platform/display/Texture.h"
#include "toolkit/IGameFrame.h"

namespace orvo {
namespace {

// Without the main atlas the bubble is a plain white card, so an order always shows.
constexpr int PLAIN_BALLOON_WIDTH = 240;
constexpr int PLAIN_BALLOON_HEIGHT = 160;
constexpr const char* CHECK = "quest_check";
constexpr int PLAIN_CHECK_SIZE = 40;

std::shared_ptr<platform::Texture> balloonTexture() {
    auto texture = AssetHelperManager::current().mainAsset().getTexture(ShopGuestOrderPanel::BALLOON);
    return texture ? texture : platform::Texture::fromColor(PLAIN_BALLOON_WIDTH, PLAIN_BALLOON_HEIGHT, 0xFFFFFFFFu);
}

// The mark of the HUD's atlas that the cost cells show too.
std::shared_ptr<platform::Texture> checkTexture() {
    auto texture = AssetHelperManager::current().gnbTA().getTexture(CHECK);
    return texture ? texture : platform::Texture::fromColor(PLAIN_CHECK_SIZE, PLAIN_CHECK_SIZE, 0xFF33AA33u);
}

std::shared_ptr<platform::Image> centredImage(std::shared_ptr<platform::Texture> texture) {
    auto image = std::make_shared<platform::Image>(texture);
    image->setPivot(texture->width() / 2, texture->height() / 2);
    return image;
}

}  // namespace

ShopGuestOrderPanel::ShopGuestOrderPanel(std::shared_ptr<ShopGuestLog> shopGuestLog)
    : shopGuestLog_(std::move(shopGuestLog)),
      back_(centredImage(balloonTexture())),
      items_(std::make_shared<platform::Sprite>()),
      check_(centredImage(checkTexture())) {
    back_->setScale(BALLOON_SCALE);
    back_->setAlpha(BALLOON_ALPHA);
    const double balloonHeight = back_->texture()->height() * BALLOON_SCALE;
    back_->setY(-balloonHeight / 2);
    addChild(back_);
    items_->setY(-balloonHeight / 2);
    addChild(items_);
    check_->setPosition(back_->texture()->width() * BALLOON_SCALE / 2 - PLAIN_CHECK_SIZE / 2.0, -balloonHeight);
    check_->setVisible(false);
    addChild(check_);
}

void ShopGuestOrderPanel::refresh() {
    items_->removeChildren(0, -1, true);
    if (!shopGuestLog_) {
        check_->setVisible(false);
        return;
    }
    const DataQtyList& order = shopGuestLog_->costs();
    const double left = -CELL_SIZE * double(order.size()) / 2;
    IconTextureAssetHelper& icons = AssetHelperManager::current().iconAsset();
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto icon = icons.makeIconImageByHasIcon(dynamic_cast<const IHasIcon*>(order[i]->data().get()));
        const double largest = std::max(icon->width(), icon->height());
        if (largest > 0) icon->setScale(CELL_SIZE / largest);
        icon->setPivot(icon->texture()->width() / 2, icon->texture()->height() / 2);
        icon->setPosition(left + CELL_SIZE * (double(i) + 0.5), 0);
        items_->addChild(icon);
    }
    const Me* me = SuperManager::hasGameFrame() ? SuperManager::gameFrame().me() : nullptr;
    check_->setVisible(me && !order.empty() && me->hasCosts(order));
}

}  // namespace orvo
