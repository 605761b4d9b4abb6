#include "ui/shop/ShopGuestFigure.h"

#include "data/block/ShopGuest.h"
#include "manager/AssetHelperManager.h"
#include "platform/skeleton/ArmatureDisplay.h"
#include "platform/skeleton/WorldClock.h"

namespace orvo {

ShopGuestFigure::ShopGuestFigure(std::shared_ptr<ShopGuest> shopGuest, double x, double y, double scale)
    : shopGuest_(std::move(shopGuest)), x_(x), y_(y), scale_(scale) {}

ShopGuestFigure::~ShopGuestFigure() { clear(); }

std::string ShopGuestFigure::armatureName(const ShopGuest& shopGuest, const std::string& mood) {
    return ARMATURE_PREFIX + shopGuest.assetName() + "_" + mood;
}

void ShopGuestFigure::show(platform::DisplayObjectContainer& holder, const std::string& mood) {
    if (!shopGuest_) return;
    auto armature = AssetHelperManager::current().shopGuestAsset().buildArmature(armatureName(*shopGuest_, mood));
    if (!armature) return;
    clear();
    armature_ = std::move(armature);
    mood_ = mood;
    const auto& display = armature_->display();
    display->setScale(scale_);
    display->setTouchable(false);
    holder.addChild(display);
    // The drawn feet (shoes and shadow reach a little past the armature's origin) stand on the line,
    // with room for the figure's breathing, so that it never reaches past what holds it.
    display->setPosition(x_, y_);
    display->setY(y_ - (display->getBounds(&holder).bottom() - y_) - BREATHING_ROOM);
    platform::WorldClock::shared()->add(armature_);
    armature_->animation().play();
}

void ShopGuestFigure::clear() {
    if (!armature_) return;
    armature_->animation().stop();
    platform::WorldClock::shared()->remove(armature_.get());
    armature_->display()->removeFromParent();
    armature_->dispose();
    armature_.reset();
    mood_.clear();
}

}  // namespace orvo
