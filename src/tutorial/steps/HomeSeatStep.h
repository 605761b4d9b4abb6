#pragma once

#include <memory>
#include <string>

#include "tutorial/TFunc.h"

namespace orvo {

class NpcView;

// The villagers' seats before the home (block 13_1): the row of cells just below its footprint.
// A villager walks to a seat and sits down a moment after arriving.
class HomeSeatStep : public TFunc {
public:
    static constexpr const char* HOME_KEY = "13_1";
    static constexpr double SIT_DELAY = 0.05;

protected:
    static std::shared_ptr<BlockView> homeView();
    // The cell seatOffset columns right of the home's left column, rowsBelow rows below its top
    // (the seat row lies at the home's height plus one).
    static GridPoint homeCell(const BlockView& home, int seatOffset, int rowsBelow);
    static int seatRow(const BlockView& home);

    // Walks the villager to the seat; it sits down SIT_DELAY after arriving, then seated runs. The
    // villager sits even when the step has ended meanwhile, and seated runs only while it is live.
    // False, and nothing happens, without the villager on the map.
    bool walkToSeat(const std::shared_ptr<NpcView>& npc, const GridPoint& seat, CompFunc seated = {});
};

}  // namespace orvo
