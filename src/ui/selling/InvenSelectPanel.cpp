/*
 * Lets the player choose a quantity and a unit price for one kind of goods and sends the choice
 * off as an event. Goods come in through resetData, which sets the limits of both selectors and
 * then calls refresh; a change of either selector calls refresh again. refresh writes the quantity
 * and the total into two DataQty objects that the panel makes once and changes in place, so the
 * price tag and the sent InvenSelection refer to the same objects. While dataQty_ has an empty
 * key, refresh and onOk do nothing.
 */
#include "ui/selling/InvenSelectPanel.h"

#include <algorithm>
#include <limits>

#include "app/SuperManager.h"
#include "data/item/Item.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/widget/MinMaxQtySelector.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/dialog/DialogParts.h"
#include "ui/selling/InvenSelectEventType.h"

namespace orvo {

namespace {
constexpr double kBackRadius = 20;
constexpr std::uint32_t kBackColor = 0xFFFFFF;
constexpr std::uint32_t kTextColor = 0x333333;
constexpr double kMargin = 20;
constexpr double kNameY = 20;
constexpr int kNameHeight = 50;
constexpr int kNameSize = 32;
constexpr double kIconY = 130;
constexpr double kPriceY = 210;
constexpr double kQtyY = 290;
constexpr int kLabelWidth = 100;
constexpr int kSelectorWidth = 280;
constexpr int kSelectorHeight = 60;
constexpr int kLabelSize = 30;
// The count between a selector's buttons stays on one line: at this size the widest an int allows,
// "0/2147483647", fits the room between them.
constexpr int kCountSize = 20;
constexpr double kPriceTagY = 365;
constexpr int kPriceTagWidth = 200;
constexpr int kPriceTagLineHeight = 50;
constexpr double kButtonY = 430;
constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 70;

// A multiple of a coin value as the selector holds it: held to the int range, so goods of a very
// large value get the largest price there is rather than one wrapped round to a negative number.
std::int32_t priceTimes(std::int32_t factor, int coin) {
    // The product is formed in 64 bits before it is clamped: a coin value of 1,000,000,000 times 4
    // is 4,000,000,000 and becomes 2,147,483,647. A negative coin value gives 0.
    const std::int64_t price = std::int64_t{factor} * coin;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

// cost_ has to exist before build runs, because the price tag is made with it.
InvenSelectPanel::InvenSelectPanel(std::int32_t pw, std::int32_t ph)
    : NewPanel(pw, ph), dataQty_(DataQty::make("", 0)), cost_(DataQty::make(Param::COIN_KEY, 0)) {
    build();
}

InvenSelectPanel::~InvenSelectPanel() = default;

void InvenSelectPanel::build() {
    addChild(ShapeHelper::makeRoundRect(pw(), ph(), kBackRadius, kBackColor));
    nameTF_ = DialogParts::makeText(pw() - 2 * kMargin, kNameHeight, "", kNameSize, kTextColor);
    nameTF_->setPosition(kMargin, kNameY);
    addChild(nameTF_);

    priceSelector_ = addSelector(PRICE_TEXT, kPriceY);
    qtySelector_ = addSelector(QTY_TEXT, kQtyY);
    priceTag_ = VerticalPriceTag::make(kPriceTagWidth, kPriceTagLineHeight, {cost_});
    priceTag_->setPosition((pw() - kPriceTagWidth) * 0.5, kPriceTagY);
    addChild(priceTag_);

    auto& helper = Helper::displayObjectHelper();
    okBtn_ = helper.createDummyButton(kButtonWidth, kButtonHeight, OK_TEXT);
    // The two buttons stand on either side of the middle with one kMargin between them: at a width
    // of 440 this one spans 30 to 210 and the other 230 to 410.
    okBtn_->setPosition(pw() * 0.5 - kMargin * 0.5 - kButtonWidth, kButtonY);
    // Nothing to list until goods are chosen.
    okBtn_->setEnabled(false);
    addChild(okBtn_);
    cancelBtn_ = helper.createDummyButton(kButtonWidth, kButtonHeight, CANCEL_TEXT);
    cancelBtn_->setPosition(pw() * 0.5 + kMargin * 0.5, kButtonY);
    addChild(cancelBtn_);
    auto& events = SuperManager::eventManager();
    events.addButtonTriggerEvent(*okBtn_, lifetime_.guard([this](platform::Event&) { onOk(); }));
    events.addButtonTriggerEvent(*cancelBtn_, lifetime_.guard([this](platform::Event&) { onCancel(); }));
}

std::shared_ptr<MinMaxQtySelector> InvenSelectPanel::addSelector(const char* label, double y) {
    auto caption = DialogParts::makeText(kLabelWidth, kSelectorHeight, label, kLabelSize, kTextColor);
    caption->setPosition(kMargin, y);
    addChild(caption);
    auto selector = std::make_shared<MinMaxQtySelector>(kSelectorWidth, kSelectorHeight);
    selector->qtyTF()->setFontSize(kCountSize);
    // At the default width the selector spans 120 to 400, right after its caption.
    selector->setPosition(kMargin + kLabelWidth, y);
    selector->addEventListener(MinMaxQtySelector::CHANGED, lifetime_.guard([this](platform::Event&) { refresh(); }));
    addChild(selector);
    return selector;
}

void InvenSelectPanel::resetData(const std::shared_ptr<Item>& item) {
    if (!item) return;
    const Me* me = SuperManager::me();
    // Without a Me the owned count is taken as 0, which leaves a lot of 0. With 3 owned the lot is
    // 3, with 37 it is 10.
    const std::int64_t owned = me ? me->findQty(item->key()) : 0;
    const auto lot = static_cast<std::int32_t>(std::clamp<std::int64_t>(owned, 0, MAX_LOT));
    qtySelector_->resetQty(lot, 0, lot);
    // For a coin value of 50 the unit price starts at 100 and can go up to 200.
    priceSelector_->resetQty(priceTimes(START_PRICE_FACTOR, item->coin()), 0, priceTimes(MAX_PRICE_FACTOR, item->coin()));
    // The key must be set before refresh is called below, since refresh returns at once without
    // one.
    dataQty_->reset(item->key(), lot);
    nameTF_->setText(item->name());
    showIcon(item);
    okBtn_->setEnabled(true);
    refresh();
}

void InvenSelectPanel::showIcon(const std::shared_ptr<Item>& item) {
    // Each choice of goods makes a new image, so the former one has to leave the panel first or
    // both would show.
    if (iconImg_) iconImg_->removeFromParent(true);
    iconImg_ = AssetHelperManager::current().iconAsset().makeIconImageByHasIcon(item.get());
    // With the pivot in the middle, the position below names the icon's centre, whatever size the
    // picture has.
    iconImg_->setPivot(iconImg_->width() * 0.5, iconImg_->height() * 0.5);
    iconImg_->setPosition(pw() * 0.5, kIconY);
    addChild(iconImg_);
}

void InvenSelectPanel::refresh() {
    if (dataQty_->key().empty()) return;
    dataQty_->setQty(qtySelector_->qty());
    // Held to the int range: a good of a large coin value must not wrap round to a negative price.
    const std::int64_t total = std::int64_t{priceSelector_->qty()} * qtySelector_->qty();
    // A unit price of 100 for 10 goods gives 1,000. At 1,000,000,000 each the total of
    // 10,000,000,000 is held to 2,147,483,647, while the unit price in the selector stays as
    // chosen.
    cost_->setQty(static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    priceTag_->setCosts({cost_});
}

void InvenSelectPanel::onOk() {
    if (dataQty_->key().empty()) return;
    // The event carries the panel's own two objects, not copies: a receiver that keeps them sees
    // the changes of later choices.
    dispatchEventWith(InvenSelectEventType::SELECTED, true, InvenSelection{dataQty_, cost_});
}

void InvenSelectPanel::onCancel() { dispatchEventWith(InvenSelectEventType::CANCELED, true); }

}  // namespace orvo
