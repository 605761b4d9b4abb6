#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "log/Seller.h"

namespace orvo {

// The slot market as the player meets it: the NPC stall, the sellers to visit and the player's own
// seller. Nothing stores sellers, so the own seller is never fetched and the sellers known to the
// player are only those handed over.
class SellerRoster {
public:
    static constexpr std::int64_t MY_SELLER_FETCH_GAP = 10;
    static constexpr std::int64_t NPC_STALL_DURATION = 600;
    static constexpr std::int64_t AVA_SELLERS_GAP = 600;
    static constexpr std::size_t MAX_VISITED_SELLERS = 19;
    static constexpr int NPC_STALL_QTY = 2;
    static constexpr int NPC_STALL_PRICE_FACTOR = 8;

    // Whether the own seller is due to be fetched again: more than MY_SELLER_FETCH_GAP seconds after
    // the last fetch.
    bool isMySellerTime(std::int64_t now) const { return now > lastMySellerFetchTime_ + MY_SELLER_FETCH_GAP; }
    // Fetches the own seller from the sellers' store; there is none, so nothing is fetched and the
    // completion never runs.
    void findMySeller(const std::function<void()>& completion) const;

    // The NPC stall: 2 of every field crop open at the level for 8 times its worth, restocked and
    // restarted once its NPC_STALL_DURATION has run out. Null, with a warning, when the stall's
    // villager is missing from the tables.
    SellerPtr getDefaultSeller(std::int64_t lv, std::int64_t now);
    // The sellers to visit: the last answer within AVA_SELLERS_GAP seconds of its computation; else
    // none while no seller is known; else the NPC stall followed by up to MAX_VISITED_SELLERS
    // distinct known sellers drawn at random.
    SellerList findAvaSellers(std::int64_t lv, std::int64_t now);

    // The other players' sellers, as a sellers' store would hand them over.
    const SellerList& knownSellers() const { return knownSellers_; }
    void setKnownSellers(SellerList sellers) { knownSellers_ = std::move(sellers); }

private:
    static std::vector<SellingPtr> makeNpcStallSlots(std::int64_t lv);
    SellerList drawKnownSellers() const;

    // Never set: no fetch ever happens.
    std::int64_t lastMySellerFetchTime_ = 0;
    SellerPtr defaultSeller_;
    SellerList avaSellers_;
    std::optional<std::int64_t> avaSellersTime_;
    SellerList knownSellers_;
};

}  // namespace orvo
