#include "ui/panel/PetViewDetailPanel.h"

#include <algorithm>

#include "helper/TimeStringHelper.h"
#include "log/object/PetLog.h"
#include "map/MapView.h"
#include "platform/display/Button.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/gage/BarGageBody.h"

namespace orvo {
namespace {

// Stand-in size of the play button when the main atlas lacks its picture.
constexpr int PLAY_FALLBACK_SIZE = 70;

}  // namespace

// The bar spans the timer's duration, as the field's spans its crop's, so "100%" shows a full bar.
void PetViewDetailPanel::buildGage() {
    gage_ = addBarGage();
    playBtn_ = DisplayObjectHelper().createPictureButton(PLAY_PICTURE, PLAY_FALLBACK_SIZE, PLAY_FALLBACK_SIZE);
    playBtn_->setPosition(pw(), ph() / 2.0);
    addChild(playBtn_);
    EventManager::current().addButtonTriggerEvent(*playBtn_, whileAlive(&PetViewDetailPanel::onPlay));
}

std::string PetViewDetailPanel::nameText() const {
    const auto view = petView();
    const auto log = view ? view->petLog() : nullptr;
    return log ? log->name() : "";
}

void PetViewDetailPanel::tick() {
    const auto view = petView();
    const auto log = view ? view->petLog() : nullptr;
    if (!log || !gage_) return;
    gage_->setMax(log->duration());
    if (log->isComplete()) {
        gage_->updateValue(log->duration(), DONE_LABEL);
        return;
    }
    const std::int64_t elapsed = log->elapsedTime();
    gage_->updateValue(std::max<std::int64_t>(elapsed, 0),
                       TimeStringHelper::getMinSecondStr(int(log->duration() - elapsed)));
}

void PetViewDetailPanel::onPlay() {
    MapView* map = gameMap();
    if (const auto view = petView(); map && view) map->startPet(view);
    close();
}

}  // namespace orvo
