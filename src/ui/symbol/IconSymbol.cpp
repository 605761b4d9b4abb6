#include "ui/symbol/IconSymbol.h"

namespace orvo {

IconSymbol::IconSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Image> iconImg, double iconScale)
    : GridSymbol(pw, ph), iconImg_(std::move(iconImg)), iconScale_(iconScale) {}

void IconSymbol::setIconScale(double value) {
    iconScale_ = value;
    if (iconImg_) iconImg_->setScale(value);
}

// The caller may have placed the image already; the cell only takes it in and scales it.
void IconSymbol::addedToStage() {
    if (!iconImg_ || iconImg_->parent() == this) return;
    iconImg_->setScale(iconScale_);
    addChild(iconImg_);
}

}  // namespace orvo
