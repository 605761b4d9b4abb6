/*
 * Puts an optional icon on a time gauge, once, when the gauge reaches the stage.
 */
#include "ui/gage/TrainGage.h"

namespace orvo {

TrainGage::TrainGage(std::int32_t w, std::int32_t h, std::shared_ptr<platform::Image> iconImg)
    : TimeGage(w, h), iconImg_(std::move(iconImg)) {}

void TrainGage::addedToStage() {
    // The base adds its parts first, so the icon lies above them.
    TimeGage::addedToStage();
    if (!iconImg_ || iconImg_->parent() == this) return;
    iconImg_->setPivot(iconImg_->quadWidth() / 2, iconImg_->quadHeight() / 2);
    iconImg_->setPosition(0, ph() / 2.0);
    addChild(iconImg_);
}

}  // namespace orvo
