/*
 * Wraps one atlas picture in a sprite that takes no touches; without the picture it logs a warning
 * and stays empty.
 */
#include "ui/tutorial/GuideArrow.h"

#include "app/SuperManager.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"

namespace orvo {

GuideArrow::GuideArrow(const std::shared_ptr<platform::DisplayObject>& /*dispObj*/, double ratio) {
    setTouchable(false);
    auto texture = SuperManager::assetHelperManager().mainAsset().getTexture(kPictureName);
    if (!texture) {
        platform::logWarning("guide arrow without its picture: the main atlas lacks \"guideMC\"");
        return;
    }
    image_ = std::make_shared<platform::Image>(std::move(texture));
    // The pivot uses the unscaled quad size, so scaling afterwards keeps the centre on the origin.
    image_->setPivot(image_->quadWidth() / 2, image_->quadHeight() / 2);
    image_->setScale(ratio);
    addChild(image_);
}

}  // namespace orvo
