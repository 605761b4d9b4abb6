/*
 * Keeps a growing field's bar and coupon price in step with the clock, and lets the player end the
 * wait with coupons or drag fertiliser over fields. Once on the stage, the panel builds its parts,
 * takes a list of the map's fields and joins the ticker. Each tick stores the price that onSkip
 * later charges. The bound view is looked up anew at each use, and without it or its record
 * ticking and skipping do nothing.
 */
#include "ui/panel/FieldProgressPanel.h"

#include <string>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/TextManager.h"
#include "data/DataQty.h"
#include "data/item/Coupon.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "log/object/FieldLog.h"
#include "map/MapView.h"
#include "map/blockView/FieldView.h"
#include "map/manager/MapFinder.h"
#include "platform/display/Button.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/gage/BarGageBody.h"
#include "ui/panel/CouponSkipButton.h"
#include "ui/panel/CouponSkipPrice.h"
#include "ui/panel/DragHitTest.h"

namespace orvo {

FieldProgressPanel::FieldProgressPanel(int pw, int ph, const std::shared_ptr<FieldView>& fieldView)
    : FertilizerToolPanel(pw, ph, fieldView) {}

std::shared_ptr<FieldView> FieldProgressPanel::fieldView() const {
    return std::dynamic_pointer_cast<FieldView>(blockView());
}

// The bar and the button are built before the ticker is joined, so the first tick already finds
// both. The list of fields is taken once here, so a drag tests the fields that stood on the map at
// this moment.
void FieldProgressPanel::addedToStage() {
    FertilizerToolPanel::addedToStage();
    addGage();
    addSkipButton();
    if (MapView* map = mapView()) fieldViews_.assign(map->finder().getChildrenByClass<FieldView>());
    addFertilizerTool(1);
    ready();
    joinTicker();
}

// The ticker is left first, so no tick runs on a panel the base class has begun to take down.
void FieldProgressPanel::removedFromStage() {
    leaveTicker();
    FertilizerToolPanel::removedFromStage();
}

// Without a record the elapsed time and the duration both go in as 0. The radius is half the
// height, 40 / 2 = 20, which makes the ends of the bar half circles.
void FieldProgressPanel::addGage() {
    const auto view = fieldView();
    const auto& log = view ? view->fieldLog() : nullptr;
    const double radius = GAGE_HEIGHT / 2.0;
    auto back = ShapeHelper::makeRoundRect(GAGE_WIDTH, GAGE_HEIGHT, radius, GAGE_BACK_COLOR, GAGE_BACK_ALPHA);
    auto bar = ShapeHelper::makeRoundRect(GAGE_WIDTH, GAGE_HEIGHT, radius, GAGE_BAR_COLOR);
    gage_ = std::make_shared<BarGageBody>(GAGE_WIDTH, GAGE_HEIGHT, back, TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE(),
                                          bar, log ? log->elapsedTime() : 0, 0, log ? log->duration() : 0);
    gage_->setPosition(GAGE_X, GAGE_Y);
    gage_->setTouchable(false);
    addChild(gage_);
}

void FieldProgressPanel::addSkipButton() {
    skipBtn_ = CouponSkipButton::make(std::to_string(skipPrice_));
    skipBtn_->setPosition(SKIP_X, SKIP_Y);
    addChild(skipBtn_);
    EventManager::current().addButtonTriggerEvent(*skipBtn_, whileAlive(&FieldProgressPanel::onSkip));
}

// A ripe crop ends the tick before the time left is worked out, so neither the bar nor the price
// is updated for a finished field.
void FieldProgressPanel::tick() {
    const auto view = fieldView();
    const auto& log = view ? view->fieldLog() : nullptr;
    if (!log) return;
    if (log->isComplete()) {
        close();
        return;
    }
    const std::int64_t left = log->calcLeftTime(SuperManager::ticker().currentTime());
    if (gage_) gage_->updateValue(log->elapsedTime(), TimeStringHelper::getMinSecondStr(int(left)));
    // The price is kept as well as shown, so a press is charged the number on the button and not
    // one worked out at that instant.
    skipPrice_ = CouponSkipPrice::forField(left);
    if (skipBtn_) skipBtn_->setText(std::to_string(skipPrice_));
}

void FieldProgressPanel::checkHit() {
    const platform::Point finger = fingerOnMap();
    const auto bound = fieldView();
    // The test covers the bound field alone and is false when its view is gone. The fields in the
    // list are tried only after isArmed has agreed.
    if (!isArmed(bound && DragHitTest::isInBox(finger, anchorOf(*bound), DragHitTest::FIELD_BOX))) return;
    if (isDraggingFertilizer()) fertilizeFieldsUnder(finger, fieldViews_, false);
}

// The record is journalled in the same step as its price, so the local store never holds the one
// without the other.
void FieldProgressPanel::onSkip() {
    Me* me = SuperManager::me();
    const auto view = fieldView();
    const auto& log = view ? view->fieldLog() : nullptr;
    // Copied once, so the check, the charge and the pop-out all use the same number.
    const std::int64_t coupons = skipPrice_;
    // Nothing has changed up to here, so a player who cannot pay keeps both the coupons and the
    // growing crop.
    if (!me || !log || !CouponSkipButton::affordOrAlert(*me, coupons)) return;
    view->skip();
    me->costItem(Coupon::WATCH_KEY, -coupons);
    me->fieldLogger().add(log);
    if (MapView* map = mapView()) {
        map->showItemsOut({DataQty::make(Coupon::WATCH_KEY, int(-coupons))}, view->x(), view->y());
    }
    // The view is ticked at once, so the field need not wait for its next regular tick after the
    // skip.
    view->tick();
    close();
}

}  // namespace orvo
