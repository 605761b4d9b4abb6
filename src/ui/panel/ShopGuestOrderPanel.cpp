/*
 * Draws a shop guest's order as a balloon with an icon for each ordered good, and a check mark
 * when the player holds them all. The constructor builds the fixed parts and fills them once
 * through the refresh. Later changes in the order or the player's stock show only after another
 * refresh.
 */
#include "ui/panel/ShopGuestOrderPanel.h"

#include "data/IHasIcon.h"
#include "log/Me.h"
#include "log/object/ShopGuestLog.h"
#include "manager/AssetHelperManager.h"
#include "platform/display/Texture.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/symbol/IconSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {
namespace {

// Without the HUD atlas the balloon is a plain white square, so an order always shows.
constexpr int PLAIN_BALLOON_SIZE = 112;

// The texture is dereferenced for its size, so it must not be null; the balloon's fallback square
// ensures that.
std::shared_ptr<platform::Image> centredImage(std::shared_ptr<platform::Texture> texture) {
    auto image = std::make_shared<platform::Image>(texture);
    image->setPivot(texture->width() / 2, texture->height() / 2);
    return image;
}

std::shared_ptr<platform::Texture> balloonTexture() {
    auto texture = AssetHelperManager::current().gnbTA().getTexture(ShopGuestOrderPanel::BALLOON);
    return texture ? texture : platform::Texture::fromColor(PLAIN_BALLOON_SIZE, PLAIN_BALLOON_SIZE, 0xFFFFFFFFu);
}

}  // namespace

ShopGuestOrderPanel::ShopGuestOrderPanel(std::shared_ptr<ShopGuestLog> shopGuestLog)
    : shopGuestLog_(std::move(shopGuestLog)),
      back_(centredImage(balloonTexture())),
      grid_(std::make_shared<GridContainer>(CELL_SIZE, CELL_SIZE, 1, 2, 0, CELL_ROW_GAP)),
      check_(SymbolHelper::makeCheckMark()) {
    back_->setScale(BALLOON_SCALE);
    back_->setAlpha(BALLOON_ALPHA);
    addChild(back_);
    // Half a cell up and left puts the middle of the first cell on the balloon's centre.
    grid_->setPosition(-CELL_SIZE / 2.0, -CELL_SIZE / 2.0);
    grid_->setTouchable(false);
    addChild(grid_);
    check_->setScale(CHECK_SCALE);
    check_->setX(CHECK_X);
    addChild(check_);
    // Comes last because the refresh uses both the grid and the check mark.
    refresh();
}

int ShopGuestOrderPanel::iconCount() const { return grid_->numChildren(); }

void ShopGuestOrderPanel::refresh() {
    // The cells are rebuilt from nothing, so repeated calls don't pile up icons, and a panel
    // without a log ends up empty.
    grid_->clear();
    if (!shopGuestLog_) {
        check_->setVisible(false);
        return;
    }
    const DataQtyList& order = shopGuestLog_->costs();
    for (const auto& cost : order) {
        if (!cost) continue;
        const DataPtr good = cost->data();
        auto icon = SymbolHelper::makeIcon(good.get());
        icon->setPosition(CELL_SIZE / 2.0, CELL_SIZE / 2.0);
        auto cell = std::make_shared<IconSymbol>(CELL_SIZE, CELL_SIZE, icon, ICON_SCALE);
        // A good that has no icon interface passes null here but still gets its cell.
        cell->setHasIcon(std::dynamic_pointer_cast<IHasIcon>(good));
        grid_->add(cell);
    }
    const Me* me = SymbolHelper::player();
    check_->setVisible(me && me->hasCosts(order));
}

}  // namespace orvo
