#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "helper/LifetimeToken.h"
#include "log/SellingLog.h"
#include "net/trade/TradeContext.h"

namespace orvo {

// The player's own stall: reading it, posting goods and collecting the coins of sold listings, in the
// safe trade form. Goods and coins never vanish or double:
// - a post sets the goods aside (inventory -> pending entry, flushed) before the POST; its answer
//   settles it; after an unknown outcome the next read settles it: a listing of the same goods,
//   quantity, start time and price in the folder means posted, none gives the goods back;
// - a collection reads the sold listing with its ETag and DELETEs it only if it is unchanged; the
//   coins are credited once, after the DELETE succeeded (or, after an unknown outcome, when the same
//   DELETE sent again answers or the listing is found gone); a changed listing credits nothing.
// Callbacks reach the screen only through the handlers it gives: a screen wraps them in its own
// lifetime guard, and the trade settles whatever becomes of the screen.
class MyStall {
public:
    using Listings = std::function<void(const SellingLogList& shown)>;
    using Posted = std::function<void(const SellingLogPtr& listing)>;
    using Collected = std::function<void(std::int64_t coins)>;
    using Done = std::function<void()>;

    explicit MyStall(TradeContext& context) : context_(context) {}

    // Reads the player's folder into sellingLogs of Me (emptied at once), settles the player's
    // pending posts and collections against it, then hands over the listings to show (usable, not
    // empty) by start time. A failed read reports Connection: the screen shows the connection text
    // and a retry, never an empty stall.
    void open(Listings onListings, TradeProblemHandler onProblem);

    // Posts qty of the goods at unitPrice each. Refused (false, nothing changed): no goods chosen
    // (itemKey ""), goods no stall sells, qty outside 0..min(owned, 10), unitPrice outside
    // 0..4 x worth, trade closed, another post on its way or unsettled, or the same offer already
    // standing. A quantity of 0 is a valid (at once sold) listing.
    bool post(const std::string& itemKey, std::int64_t qty, std::int64_t unitPrice, Posted onPosted,
              TradeProblemHandler onProblem);
    // Collects a sold listing of the player's stall. Refused (false): a listing on sale, one whose
    // collection is on its way (one request per cell), trade closed.
    bool collect(const SellingLogPtr& listing, Collected onCollected, TradeProblemHandler onProblem);

    // The listings a stall shows: those of sellingLogs of Me that are not empty, by start time (equal
    // times in the order read). Sorts sellingLogs in place.
    SellingLogList shownListings() const;

    bool isPosting() const { return posting_; }
    bool isCollecting(const std::string& listingKey) const { return collecting_.count(listingKey) > 0; }
    bool hasUnsettledPost() const;

    // What open does without a screen: the start-up settles the player's pending trades.
    void settle(Done done);

private:
    void settleAgainst(const nlohmann::json& folder, Done done);
    void settlePosts(const nlohmann::json& folder);
    void settleCollects(const nlohmann::json& folder, Done done);
    // The conditional DELETE of a collection; resend: the same DELETE once more, after an unknown
    // outcome. done (may be empty) runs once it has settled or failed.
    void sendDelete(const std::string& id, const std::string& listingKey, std::int64_t coins, const std::string& etag,
                    bool resend, Collected onCollected, TradeProblemHandler onProblem, Done done);
    void credit(const std::string& id, const std::string& listingKey, std::int64_t coins);
    void giveBackPost(const std::string& id, const nlohmann::json& entry);
    void deliverShown(const Listings& onListings) const;
    void removeListing(const std::string& listingKey);

    TradeContext& context_;
    bool posting_ = false;
    std::string postingId_;
    std::set<std::string> collecting_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
