/*
 * Lets the player pay to end a running timer. The timed record is shared with the panel and drives
 * everything: each tick redraws the countdown from it or closes the panel once it is complete, and
 * a tap prices what is left, takes the payment, finishes the record and journals it again.
 */
#include "ui/panel/SkipPanel.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/item/Param.h"
#include "helper/CostCalculator.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "map/blockView/GinsengFieldView.h"
#include "platform/display/Button.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/gage/TimeGage.h"

namespace orvo {
namespace {

constexpr int GAGE_WIDTH = 160;
constexpr int GAGE_HEIGHT = 40;
constexpr double GAGE_X = -110;
constexpr int SKIP_SIZE = 100;
constexpr double SKIP_X = 60;

std::int64_t now() { return SuperManager::ticker().currentTime(); }

}  // namespace

SkipPanel::SkipPanel(int pw, int ph, const std::shared_ptr<BlockView>& blockView, std::shared_ptr<TimeLog> timeLog)
    : BlockViewPanel(blockView, pw, ph), timeLog_(std::move(timeLog)) {}

void SkipPanel::addedToStage() {
    // Built only on the first arrival; a later one redraws the existing parts and rejoins the
    // ticker.
    if (!gage_) {
        gage_ = std::make_shared<TimeGage>(GAGE_WIDTH, GAGE_HEIGHT);
        gage_->setX(GAGE_X);
        gage_->setTouchable(false);
        addChild(gage_);
        skipBtn_ = DisplayObjectHelper().createDummyButton(SKIP_SIZE, SKIP_SIZE, SKIP_TEXT);
        skipBtn_->setX(SKIP_X);
        addChild(skipBtn_);
        EventManager::current().addButtonTriggerEvent(*skipBtn_, whileAlive(&SkipPanel::onSkip));
    }
    draw();
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()), false);
    ready();
}

void SkipPanel::removedFromStage() { SuperManager::ticker().remove(this); }

void SkipPanel::draw() {
    if (!timeLog_ || !gage_) return;
    // A timer that has just run out can report a negative rest, which is shown as zero.
    const int left = int(std::max<std::int64_t>(timeLog_->leftTime(), 0));
    gage_->reset(TimeStringHelper::makeKorLeftTimeStr(left), timeLog_->elapsedTimeRatio());
}

void SkipPanel::tick() {
    if (!timeLog_) return;
    if (timeLog_->isComplete()) {
        // Closing takes the panel off the stage, and removedFromStage() then leaves the ticker.
        hide();
        return;
    }
    draw();
}

// The diamonds and the finished timer reach the journal in one step: the record is announced again
// right after the diamonds are taken.
void SkipPanel::onSkip() {
    Me* me = SuperManager::me();
    if (!timeLog_ || !me) return;
    // Priced from the time left at the tap, before skip() changes the record. The same key and
    // quantity go to the check and to the charge, so what was tested is what is taken.
    const auto price = CostCalculator::calcSkipCost(int(std::max<std::int64_t>(timeLog_->leftTime(), 0)), Param::DIA_KEY);
    if (!canPay(*me, price->key(), price->qty())) {
        SuperManager::windowManager().openAlert(LACK_ALERT);
        return;
    }
    me->costItem(price->key(), price->qty());
    timeLog_->skip(now());
    me->addAgain(timeLog_);
    // A ginseng field is on no clock: it shows its ripe stage when told.
    if (const auto field = std::dynamic_pointer_cast<GinsengFieldView>(blockView())) field->tick();
    hide();
}

}  // namespace orvo
