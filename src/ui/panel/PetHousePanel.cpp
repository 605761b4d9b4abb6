/*
 * Shows a feed button on a pet house and restarts the pet's timer when it is pressed. The button
 * is built on the first arrival on the stage and reused after that. The pet's record is looked up
 * afresh at each press, through the house's key in the player's pet log, so nothing is cached
 * between presses.
 */
#include "ui/panel/PetHousePanel.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "log/Me.h"
#include "log/object/PetLog.h"
#include "platform/display/Button.h"
#include "platform/display/Rectangle.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"

namespace orvo {
namespace {

constexpr int FEED_WIDTH = 90;
constexpr int FEED_HEIGHT = 80;
const platform::Rectangle FEED_SCALE9_GRID(31, 20, 90, 22);

}  // namespace

PetHousePanel::PetHousePanel(int pw, int ph, const std::shared_ptr<PetHouseView>& petHouseView)
    : BlockViewPanel(petHouseView, pw, ph) {}

std::shared_ptr<PetHouseView> PetHousePanel::petHouseView() const {
    return std::dynamic_pointer_cast<PetHouseView>(blockView());
}

std::shared_ptr<PetLog> PetHousePanel::petLog() const {
    const auto house = petHouseView();
    Me* me = SuperManager::me();
    // Yields null when the view is gone or no player is present, which the press handler accepts.
    return house && me ? me->petLogger().findAs<PetLog>(house->hasBlockKey()) : nullptr;
}

void PetHousePanel::addedToStage() {
    if (feedBtn_) return;
    feedBtn_ = DisplayObjectHelper().createDummyButton(FEED_WIDTH, FEED_HEIGHT, FEED_TEXT);
    feedBtn_->setScale9Grid(FEED_SCALE9_GRID);
    // At the standard button size the label is wider than the small button: one line, shrunk to fit.
    platform::TextFormat label = feedBtn_->textFormat();
    label.wordWrap = false;
    label.autoScale = true;
    // The format was changed in a local copy, so it takes effect only once it is set back on the
    // button.
    feedBtn_->setTextFormat(label);
    feedBtn_->setPosition(-pw() / 2.0, 0);
    addChild(feedBtn_);
    EventManager::current().addButtonTriggerEvent(*feedBtn_, whileAlive(&PetHousePanel::onFeed));
    ready();
}

void PetHousePanel::onFeed() {
    Me* me = SuperManager::me();
    if (const auto log = petLog(); log && me) {
        // The timer is set before the record is handed to the logger, so what is added already
        // carries the new start. Without a record the press only closes the panel.
        log->start(SuperManager::ticker().currentTime(), FEED_SECONDS);
        me->petLogger().add(log);
    }
    close();
}

}  // namespace orvo
