#include "toolkit/widget/MinMaxQtySelector.h"
#include <algorithm>
#include <limits>
#include <string>
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/manager/EventManager.h"

namespace orvo {

namespace {

constexpr int kLabelSize = 30;

std::shared_ptr<platform::TextField> makeLabel(double height) {
    platform::TextFormat format;
    format.font = FontEmbed::ENG_PLAIN;
    format.size = kLabelSize;
    format.hAlign = platform::TextHAlign::Center;
    format.vAlign = platform::TextVAlign::Center;
    return std::make_shared<platform::TextField>(1, height, "0/0", format);
}

}  // namespace

MinMaxQtySelector::MinMaxQtySelector(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Button> plusBtn,
                                     std::shared_ptr<platform::Button> minusBtn, std::int32_t qty, std::int32_t minQty,
                                     std::int32_t maxQty)
    : NewPanel(pw, ph),
      plusBtn_(plusBtn ? std::move(plusBtn) : Helper::displayObjectHelper().createDummyButton(ph, ph, "+")),
      minusBtn_(minusBtn ? std::move(minusBtn) : Helper::displayObjectHelper().createDummyButton(ph, ph, "-")),
      qtyTF_(makeLabel(ph)),
      qty_(qty),
      minQty_(minQty),
      maxQty_(maxQty) {
    addChild(minusBtn_);
    addChild(qtyTF_);
    addChild(plusBtn_);
    EventManager& events = EventManager::current();
    events.addButtonTriggerEvent(*minusBtn_, lifetime_.guard([this](platform::Event&) { pressMinus(); }));
    events.addButtonTriggerEvent(*plusBtn_, lifetime_.guard([this](platform::Event&) { pressPlus(); }));
    arrange();
    showQty();
}

void MinMaxQtySelector::setQty(std::int32_t value) {
    qty_ = value;
    showQty();
}

void MinMaxQtySelector::setShowMax(bool value) {
    showMax_ = value;
    showQty();
}

void MinMaxQtySelector::resetQty(std::int32_t qty, std::int32_t minQty, std::int32_t maxQty) {
    qty_ = qty;
    minQty_ = minQty;
    maxQty_ = maxQty;
    showQty();
}

// The label fills the room between the buttons, the full height of the selector.
void MinMaxQtySelector::arrange() {
    minusBtn_->setPosition(0, (ph() - minusBtn_->height()) / 2);
    plusBtn_->setPosition(pw() - plusBtn_->width(), (ph() - plusBtn_->height()) / 2);
    const double labelLeft = minusBtn_->x() + minusBtn_->width();
    qtyTF_->setPosition(labelLeft, 0);
    qtyTF_->setWidth(std::max(0.0, plusBtn_->x() - labelLeft));
    qtyTF_->setHeight(ph());
}

// A step larger than the room left stops at the bound: a selector for at most 5 with step 3 goes
// 3, 5, never 6. Worked out in 64 bits so that a bound near the int limits cannot wrap.
void MinMaxQtySelector::pressMinus() {
    if (qty_ <= minQty_) return;
    changeTo(std::max<std::int64_t>(std::int64_t{qty_} - step_, minQty_));
}

void MinMaxQtySelector::pressPlus() {
    if (qty_ >= maxQty_) return;
    changeTo(std::min<std::int64_t>(std::int64_t{qty_} + step_, maxQty_));
}

// A negative step could still run past the int range; the quantity stops at its limits.
void MinMaxQtySelector::changeTo(std::int64_t value) {
    value = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
    if (value == qty_) return;
    qty_ = static_cast<std::int32_t>(value);
    showQty();
    dispatchEventWith(CHANGED);
}

void MinMaxQtySelector::showQty() {
    std::string text = std::to_string(qty_);
    if (showMax_) {
        text.push_back('/');
        text.append(std::to_string(maxQty_));
    }
    qtyTF_->setText(std::move(text));
}

}  // namespace orvo
