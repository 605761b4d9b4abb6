/*
 * Shows a number over a back, with an optional icon and button at its ends. The constructor places
 * the parts, writes the first number and then fits the back, in that order, because the fit
 * measures the written text. Afterwards update changes the text alone, while complete also refits
 * the back and moves the button.
 */
#include "ui/gage/TopGageBody.h"

#include "helper/NumericConverter.h"
#include "platform/display/Canvas.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/helper/ShapeHelper.h"

namespace orvo {
namespace {

// The pivot at the middle of the object's own, unscaled box.
void centrePivot(platform::DisplayObject& object) {
    const platform::Rectangle own = object.getBounds(&object);
    object.setPivot(own.x + own.width / 2, own.y + own.height / 2);
}

}  // namespace

TopGageBody::TopGageBody(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::DisplayObject> back,
                         const platform::TextFormat& labelFmt, std::int64_t initialValue,
                         std::shared_ptr<platform::Image> iconImg, std::shared_ptr<platform::Button> plusBtn)
    : GageBody(pw, ph, std::move(back), labelFmt), iconImg_(std::move(iconImg)), plusBtn_(std::move(plusBtn)) {
    layOut();
    update(initialValue);
    resize();
}

void TopGageBody::update(std::int64_t showingValue) {
    labelTF()->setText(Helper::numericConverter().getDigitString(showingValue));
}

void TopGageBody::complete(std::int64_t showingValue) {
    update(showingValue);
    resize();
}

void TopGageBody::layOut() {
    if (iconImg_) {
        centrePivot(*iconImg_);
        iconImg_->setPosition(0, ph() / 2.0);
        iconImg_->setScale(kIconScale);
        addChild(iconImg_);
    }
    if (plusBtn_) {
        centrePivot(*plusBtn_);
        plusBtn_->setPosition(pw(), ph() / 2.0);
        plusBtn_->setScale(kPlusScale);
        addChild(plusBtn_);
    }
    labelTF()->setHAlign(platform::TextHAlign::Left);
    labelTF()->setX(kLabelX);
    // The icon and the button were added after the label, so it is raised above them again.
    setChildIndex(labelTF().get(), numChildren() - 1);
}

void TopGageBody::resize() {
    if (auto canvas = std::dynamic_pointer_cast<platform::Canvas>(back())) {
        // The existing canvas is redrawn: a text 60 wide gives a back of 60 + 100 = 160.
        const double textWidth = labelTF()->textBounds().width;
        ShapeHelper::makeRoundRect_2(canvas, textWidth + kBackPadding, ph(), kBackRadius, 0x000000, kBackAlpha);
    }
    // The pivot is the button's middle, so a 40 wide button on a 160 wide back stands at 140 and
    // ends flush with it.
    if (plusBtn_ && back()) plusBtn_->setX(back()->width() - plusBtn_->width() / 2);
}

}  // namespace orvo
