/*
 * Draws a number over an optional back picture, the label being added last so that it lies on top;
 * the constructor and showNum both write through showCount, which needs the label to exist.
 */
#include "ui/gnb/Badge.h"

#include <string>

#include "conf/TextManager.h"

namespace orvo {

Badge::Badge(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Image> back, int count)
    : pw_(pw), ph_(ph), back_(std::move(back)) {
    if (back_) addChild(back_);
    label_ = std::make_shared<platform::TextField>(pw, ph, "", TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE());
    label_->setTouchable(false);
    addChild(label_);
    showCount(count);
}

void Badge::showNum(int value) {
    showCount(value);
    setVisible(value > 0);
}

void Badge::showCount(int value) {
    count_ = value;
    label_->setText(std::to_string(value));
}

}  // namespace orvo
