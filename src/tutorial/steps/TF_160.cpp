/*
 * Zooms to a cell by the home before the words, then starts the villager's walk and completes
 * without waiting for the arrival.
 */
#include "tutorial/steps/TF_160.h"

#include "map/blockView/BlockView.h"
#include "map/blockView/NpcView.h"

namespace orvo {

void TF_160::beforeShowWords(CompFunc compFunc) {
    auto home = homeView();
    if (!home) {
        compFunc();
        return;
    }
    const GridPoint cell = homeCell(*home, CAMERA_OFFSET, home->h());
    zoomToCell(cell.x, cell.y, TARGET_SCALE, 0.5, compFunc);
}

void TF_160::afterShowWords() {
    // The seat's cell is worked out from the home, so without a home no walk starts.
    if (auto home = homeView()) walkToSeat(findViewByBlockKey<NpcView>(NPC_KEY), homeCell(*home, SEAT, seatRow(*home)));
    complete();
}

}  // namespace orvo
