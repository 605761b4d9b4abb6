#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "app/ITickable.h"

namespace orvo {

class Me;
class MapView;
class ShopGuest;
class ShopGuestLog;

// Free play's once-a-second routine: brings at most one shop guest per beat, with a fresh order, and
// lets the farm check whether the travelling salesman arrives; on the player's own farm only. The
// game manager adds it to the tick registry when free play begins and takes it off for tutorials
// and level-ups.
class MyGameRoutine : public ITickable {
public:
    // Shop guests order one kind of good and pay twice its coin worth.
    static constexpr int ORDER_LINES = 1;
    static constexpr double COIN_RATIO = 2;

    void tick() override;

    // Half the guest's budget plus a uniform share of the other half, truncated.
    static std::int64_t budgetOf(const ShopGuest& shopGuest, double draw);

private:
    // The first guest of the table, open at the player's level, who has never come: a new record.
    bool bringNewGuest(Me& me, MapView& map);
    // A guest who was served or sent away and whose time to come back has passed.
    void bringReturningGuest(Me& me, MapView& map);
    static void orderAndEnter(const std::shared_ptr<ShopGuestLog>& log, ShopGuest& shopGuest, Me& me, MapView& map);

    // The records of guests the tables no longer know, each told in the log once.
    std::set<std::string> unknownGuests_;
};

}  // namespace orvo
