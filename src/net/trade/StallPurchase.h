#pragma once

#include <functional>
#include <set>
#include <string>

#include "data/IDataQty.h"
#include "helper/LifetimeToken.h"
#include "log/SellingLog.h"
#include "net/trade/TradeContext.h"

namespace orvo {

// Buying from another player's stall, in the safe trade form:
// 1. after the cost window, the listing is read again with its ETag; it must be usable, on sale and
//    the very offer the player saw, else the cell turns sold (SoldOut) and nothing is charged;
// 2. the costs handed back must pay the re-read price (coins, or diamonds for the missing coins)
//    and be held; they leave the inventory into a pending entry, flushed;
// 3. a conditional PUT (if-match) writes the listing sold to this buyer: success grants the goods of
//    the re-read listing; a refusal (another buyer or the seller was first) gives the costs back with
//    the SoldOut text; an unknown outcome keeps the costs aside until the next opening of that stall
//    (or the next start) sends the same conditional PUT again: its success, or a refusal showing the
//    listing sold to this buyer, grants the goods; any other refusal gives the costs back;
// 4. then the advert's entry of the listing gets "q" 0, only while that entry exists.
// One purchase at a time: while one is pending (isPurchasePending) every other buy is refused, so a
// screen keeps its other cells from taking taps.
class StallPurchase {
public:
    using Listings = std::function<void(const SellingLogList& shown)>;
    using Bought = std::function<void(const SellingLogPtr& listing)>;
    using Done = std::function<void()>;

    explicit StallPurchase(TradeContext& context) : context_(context) {}

    // Settles the player's pending purchases from this seller, then reads the seller's folder and hands
    // over the usable, not empty listings by start time (a new array: the seller's listings are no
    // part of Me). A failed read reports Connection.
    void open(const std::string& sellerId, Listings onListings, TradeProblemHandler onProblem);
    // Buys the listing shown (a cell's listing, read from that seller's folder) with the costs the
    // cost window handed back. false when refused at once (closed, bad keys, a purchase pending).
    // On SoldOut the shown listing's quantity becomes 0, so its cell turns sold.
    bool buy(const std::string& sellerId, const SellingLogPtr& shown, const DataQtyList& costs, Bought onBought,
             TradeProblemHandler onProblem);

    // A purchase is on its way or waits to be settled: no other cell may start one.
    bool isPurchasePending() const;

    // Sends again the conditional PUT of every pending purchase (from that seller, or from all when
    // sellerId is empty); done runs when each has answered or failed.
    void settle(const std::string& sellerId, Done done);

    // Whether the costs pay that listing's price: its coin cost, or the diamonds that stand in for the
    // coins the player lacks (8 per coin), as the cost window hands them back.
    bool paysFor(const SellingLog& listing, const DataQtyList& costs) const;

private:
    void sendSold(const std::string& id, const nlohmann::json& entry, bool resend, Bought onBought,
                  TradeProblemHandler onProblem, Done done);
    void grant(const std::string& id, const SellingLog& listing);
    void giveBack(const std::string& id, const nlohmann::json& entry);
    void markAdvert(const std::string& sellerId, const std::string& listingKey);
    bool isSoldToMe(const nlohmann::json& record, const SellingLog& bought) const;

    TradeContext& context_;
    bool buying_ = false;
    std::string buyingId_;
    // Pending purchases whose PUT is being sent again.
    std::set<std::string> resending_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
