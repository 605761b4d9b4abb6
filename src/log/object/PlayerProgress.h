#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// What the order and progress records read of the player: the level and the running counters.
// A player enters itself once it is fully made and leaves before it is taken apart; while several
// live (tests make more than one), the one that entered last answers.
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

    // The player that entered last and has not left. Throws std::logic_error when there is none:
    // an order or a goal made for nobody would be made up.
    static const PlayerProgress& current();

protected:
    static void enter(const PlayerProgress& player);
    // Nothing when the player has not entered (or has left already).
    static void leave(const PlayerProgress& player);
};

}  // namespace orvo
