/*
 * Turns the state of the station's record into a bubbling train event on each tick; a disposed
 * view, a missing record or a record in neither state sends nothing.
 */
#include "map/blockView/StationView.h"

#include "data/block/Station.h"
#include "log/object/StationLog.h"
#include "map/blockView/TrainView.h"

namespace orvo {

std::shared_ptr<Station> StationView::station() const { return std::dynamic_pointer_cast<Station>(block()); }

void StationView::tick() {
    if (isDisposed() || !stationLog_) return;
    // The event repeats at each tick while the state lasts, so a listener must bear hearing it
    // again.
    if (stationLog_->isIng()) {
        dispatchEventWith(TrainView::ENTER, true);
    } else if (stationLog_->isWaiting()) {
        dispatchEventWith(TrainView::LEAVE, true);
    }
}

}  // namespace orvo
