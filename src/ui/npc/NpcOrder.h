#pragma once

#include <cstddef>
#include <memory>

namespace orvo {

class Me;
class NpcLog;

// What a villager's order asks of the player and what giving it does. The order is the record's
// costs; giving takes the goods and owes the player one spin of the villager's lucky wheel, which
// is the whole reward: the rewards order generation writes beside the goods are never paid.
class NpcOrder {
public:
    NpcOrder() = delete;

    // Ordered goods without a definition could never be counted or handed over, so the order could
    // never be given: they leave the order, each with a log line, and the changed record is
    // journalled. Returns how many left.
    static std::size_t dropUndefinedGoods(Me& me, const std::shared_ptr<NpcLog>& npcLog);
    // The player holds every ordered good (always true with the administrator switch on).
    static bool canGive(const Me& me, NpcLog& npcLog);
    // Takes the goods (the HUD follows), empties the order and owes one spin; the record is
    // journalled in the same step as the payment. Nothing changes, and false is returned, while the
    // player lacks a good.
    static bool give(Me& me, const std::shared_ptr<NpcLog>& npcLog);
    // The villager rests: its next order waits until the rest has run out.
    static bool isResting(const NpcLog& npcLog);
};

}  // namespace orvo
