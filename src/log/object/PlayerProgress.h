#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// What the order and progress records read of the player: the level and the running counters.
// The player record registers itself here at start-up; until it does, the records see a level-1
// player who has done nothing yet, so nothing they read can be missing.
class PlayerProgress {
public:
    virtual ~PlayerProgress() = default;

    virtual std::int64_t lv() const = 0;
    // The gathered, placed and sold counters of one definition key.
    virtual std::int64_t gatherQty(const std::string& key) const = 0;
    virtual std::int64_t blockQty(const std::string& key) const = 0;
    virtual std::int64_t saleQty(const std::string& key) const = 0;
    // Whether the player holds a preset record of that map preset key.
    virtual bool hasPresetLog(const std::string& key) const = 0;
    virtual std::int64_t friendCount() const = 0;
    // Completed station boards, delivered truck orders and served shop-guest orders.
    virtual std::int64_t stationOrderTotal() const = 0;
    virtual std::int64_t garageOrderTotal() const = 0;
    virtual std::int64_t shopOrderTotal() const = 0;

    // The registered player, or the level-1 newcomer when none is registered.
    static const PlayerProgress& current();
    // nullptr unregisters. The caller keeps the player alive while it is registered.
    static void setCurrent(const PlayerProgress* player);
};

}  // namespace orvo
