#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "log/SellingLog.h"

namespace orvo {

// Which stall listings the game uses. Listings are written by other players' clients, so a record
// may claim anything: only goods a stall can offer, at most MAX_QTY of them, for a price within what
// the stall's own selector allows. Anything else is neither shown, bought nor collected, so a crafted
// listing cannot mint coins or parameters.
class ListingCheck {
public:
    ListingCheck() = delete;

    static constexpr std::int64_t MAX_QTY = 10;
    // The selector's highest unit price is this many times the goods' coin worth.
    static constexpr std::int64_t MAX_PRICE_RATIO = 4;

    // Products, fruit and coupons; never a parameter (experience, coins, diamonds ...).
    static bool isTradeGoods(const std::string& itemKey);
    static bool isTradeQty(std::int64_t qty) { return qty >= 0 && qty <= MAX_QTY; }
    // The highest price of a listing of those goods: 4 x worth x qty while on sale; once sold the
    // quantity reads 0, so the bound is that of the largest listing (x 10).
    static std::int64_t maxCoin(const std::string& itemKey, std::int64_t qty);

    // Empty when the stored record (as read, under that listing key) may be used; else why not.
    static std::string problem(const std::string& listingKey, const nlohmann::json& record);
    // The listing when the record may be used, else nullptr (and the reason logged).
    static SellingLogPtr read(const std::string& listingKey, const std::string& owner, const nlohmann::json& record);
};

}  // namespace orvo
