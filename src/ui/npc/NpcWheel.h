#pragma once

#include <cstdint>
#include <memory>

#include "data/IDataQty.h"

namespace orvo {

class Me;
class NpcLog;

// The rules of a villager's lucky wheel: its four prizes, where a spin stops and what a spin books.
// Every draw comes from the game's random source, so a scripted source decides each spin.
class NpcWheel {
public:
    // Prizes on the wheel.
    static constexpr int GAIN_NUM = 4;
    // Six whole turns before the wheel settles on its prize.
    static constexpr double WHOLE_TURNS = 2160;
    static constexpr double QUARTER = 360.0 / GAIN_NUM;
    // No forced prize.
    static constexpr int NO_FORCED_PRIZE = -1;

    NpcWheel() = delete;

    // The villager's own lucky gains that may come up (their item exists, and a gate of 0, or both
    // the item's level within the player's and the gate within the villager's favour level), lowest
    // gates first and then smallest quantities; random parameter prizes fill the list up to four.
    // A villager without lucky gains of its own gets four random prizes.
    static DataQtyList makePrizes(const NpcLog& npcLog, std::int64_t playerLv);
    // One random parameter prize: experience, coins or diamonds in the chances 3 : 5 : 1, of 1 to 4
    // units (coins by tens).
    static IDataQtyPtr makeRandomPrize();
    // The prize a spin pays: a random one of the count, unless ran forces one. Only a ran above 0
    // forces (so prize 0 can never be forced); a ran past the last prize forces nothing.
    static int pickIndex(int ran, int prizeCount);
    // Where in its quarter the wheel stops: a multiple of 5 degrees from -40 to 45.
    static double drawOffset();
    // The clockwise turn, in degrees, that brings prize index under the hand at the left.
    static double targetRotation(int index, double offset);
    // What a spin books before the wheel moves: the prize is credited (the HUD follows only when
    // it lands), the rest starts now for the villager's lucky delay (a delay of 0 keeps the rest's
    // duration), the spin is spent and the next orders are made. The record is journalled in the
    // same step, so a restart during the turn neither loses the prize nor owes a second one.
    static void settle(Me& me, const std::shared_ptr<NpcLog>& npcLog, const IDataQtyPtr& prize, std::int64_t now);
};

}  // namespace orvo
