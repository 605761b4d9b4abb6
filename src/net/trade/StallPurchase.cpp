/*
 * Buys a listing from another player's stall so that costs and goods change hands once, even when
 * an answer is lost. A purchase re-reads the listing, moves the costs into a pending entry and
 * then sends a conditional write; settling sends that write again from the entry alone. Both
 * routes end in the same answer handling, which either grants the goods, gives the costs back or
 * leaves the entry for a later settle. The pending entry decides who may still act: whichever
 * outcome removes it first is the only one that touches the inventory.
 */
#include "net/trade/StallPurchase.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "net/DatabaseKey.h"
#include "net/FirebaseManager.h"
#include "net/trade/ListingCheck.h"
#include "net/trade/SellingLogFolder.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

using nlohmann::json;

// Quantities summed per key, entries of 0 left out: how two lists of costs compare.
std::map<std::string, std::int64_t> sumsOf(const DataQtyList& list) {
    // Splitting and order do not matter: -30 and -20 of one key compare equal to a single -50. A
    // price of 0 becomes an empty map, which an empty cost list matches.
    std::map<std::string, std::int64_t> sums;
    for (const auto& entry : list) {
        if (entry) sums[entry->key()] += entry->qty();
    }
    std::erase_if(sums, [](const auto& sum) { return sum.second == 0; });
    return sums;
}

}  // namespace

bool StallPurchase::isPurchasePending() const {
    // The flag covers the re-read, when no entry exists yet; the entry covers an unknown outcome
    // and a restart, when the flag is false.
    return buying_ || !context_.pending().all(PendingTrades::BUY, context_.myId()).empty();
}

void StallPurchase::open(const std::string& sellerId, Listings onListings, TradeProblemHandler onProblem) {
    if (!context_.isOpen()) {
        TradeContext::report(onProblem, TradeProblem::closed());
        return;
    }
    if (const std::string problem = DatabaseKey::problem(sellerId); !problem.empty()) {
        TradeContext::report(onProblem, TradeProblem::refused("seller id: " + problem));
        return;
    }
    // Pending purchases settle before the read, so the folder is fetched after their writes were
    // answered or failed.
    settle(sellerId, lifetime_.guard([this, sellerId, onListings, onProblem] {
        auto listings = std::make_shared<SellingLogList>();
        // This callback must own the array: SellingLogFolder keeps only a weak pointer, and
        // without the capture the answer would find nothing to fill.
        auto read = [listings, onListings](const json&) {
            std::stable_sort(listings->begin(), listings->end(), [](const SellingLogPtr& a, const SellingLogPtr& b) {
                return a->startTime() < b->startTime();
            });
            if (onListings) onListings(*listings);
        };
        auto failed = [onProblem](const json& error) {
            TradeContext::report(onProblem, TradeProblem::connection(FirebaseManager::errorText(error)));
        };
        SellingLogFolder::read(context_.net(), std::move(read), std::move(failed), sellerId, listings);
    }));
}

bool StallPurchase::buy(const std::string& sellerId, const SellingLogPtr& shown, const DataQtyList& costs,
                        Bought onBought, TradeProblemHandler onProblem) {
    if (!context_.isOpen()) {
        TradeContext::report(onProblem, TradeProblem::closed());
        return false;
    }
    if (!DatabaseKey::isValid(sellerId) || !shown || !DatabaseKey::isValid(shown->key())) {
        TradeContext::report(onProblem, TradeProblem::refused("the seller or the listing has no usable key"));
        return false;
    }
    if (isPurchasePending()) {
        TradeContext::report(onProblem, TradeProblem::busy("another purchase is pending"));
        return false;
    }
    const std::string key = shown->key();
    const std::string id = PendingTrades::buyId(sellerId, key);
    // Set before the request leaves, so a second tap during the re-read is refused. Every path
    // that ends before sendSold must clear it again, or no further purchase could start.
    buying_ = true;
    buyingId_ = id;

    auto read = lifetime_.guard([this, id, sellerId, key, shown, costs, onBought, onProblem](const json& record,
                                                                                            const std::string& etag) {
        const auto stored = record.is_null() ? nullptr : ListingCheck::read(key, sellerId, record);
        // A listing that is gone, unusable, sold or no longer the offer shown ends here, before
        // anything is charged.
        if (!stored || stored->isSold() || !stored->sameOffer(*shown)) {
            buying_ = false;
            shown->setQty(0);
            TradeContext::report(onProblem, TradeProblem::soldOut());
            return;
        }
        Me& me = context_.me();
        // Checked against the re-read listing and the inventory as it is now, since both may have
        // changed while the request was on its way.
        if (!paysFor(*stored, costs) || !me.hasCosts(costs)) {
            buying_ = false;
            TradeContext::report(onProblem, TradeProblem::refused("the costs do not pay the listing's price"));
            return;
        }
        const json entry{{"seller", sellerId}, {"key", key}, {"listing", stored->toJSON()}, {"etag", etag},
                         {"costs", TradeContext::toRecord(costs)}};
        // Costs leave and the entry is saved before the write is sent. If the program stops after
        // that, the next settle finds the entry and can finish the purchase.
        me.costItems(costs, true);
        context_.pending().put(id, PendingTrades::BUY, context_.myId(), entry);
        context_.saveLocal();
        auto bought = [shown, onBought](const SellingLogPtr& listing) {
            shown->setQty(0);
            if (onBought) onBought(listing);
        };
        auto problem = [shown, onProblem](const TradeProblem& why) {
            // Only a sold-out answer marks the cell as sold; after other problems the shown
            // quantity stays as it was.
            if (why.kind == TradeProblem::Kind::SoldOut) shown->setQty(0);
            if (onProblem) onProblem(why);
        };
        sendSold(id, entry, false, std::move(bought), std::move(problem), {});
    });
    // Nothing has been charged at this point, so releasing the flag is enough.
    auto failed = lifetime_.guard([this, onProblem](const json& error) {
        buying_ = false;
        TradeContext::report(onProblem, TradeProblem::connection(FirebaseManager::errorText(error)));
    });
    context_.net().getSellingLogWithETag(std::move(read), std::move(failed), sellerId, key);
    return true;
}

void StallPurchase::settle(const std::string& sellerId, Done done) {
    std::vector<PendingTrades::Entry> entries;
    for (auto& entry : context_.pending().all(PendingTrades::BUY, context_.myId())) {
        const bool ofSeller = sellerId.empty() || entry.second.value("seller", "") == sellerId;
        // buyingId_ keeps its last value after a purchase ends, so it counts only while buying_ is
        // set. Skipping entries in flight keeps a settle from sending a second copy beside one
        // still waiting for its answer.
        const bool inFlight = (buying_ && entry.first == buyingId_) || resending_.count(entry.first) > 0;
        if (ofSeller && !inFlight) entries.push_back(std::move(entry));
    }
    // The entries are collected first because the join needs their number before the first one is
    // sent.
    auto part = TradeContext::joinAfter(entries.size(), std::move(done));
    for (const auto& [id, entry] : entries) {
        resending_.insert(id);
        sendSold(id, entry, true, {}, {}, part);
    }
}

// Sends the write for a new purchase (resend false) or an old entry (resend true) and settles it
// by the answer. Everything needed comes from the entry, so this also works after a restart, when
// no screen or shown listing exists.
void StallPurchase::sendSold(const std::string& id, const json& entry, bool resend, Bought onBought,
                             TradeProblemHandler onProblem, Done done) {
    const std::string sellerId = entry.value("seller", "");
    const auto listing = SellingLog::fromRecord(entry.value("key", ""), sellerId, entry.value("listing", json::object()));
    // The in-flight mark is cleared before done and the outcome callbacks run, so they see the
    // settled state and may start another purchase.
    auto finish = [this, id, resend, done] {
        if (resend) resending_.erase(id);
        if (!resend) buying_ = false;
        if (done) done();
    };
    auto sold = lifetime_.guard([this, id, listing, onBought, finish](const json&, const std::string&) {
        grant(id, *listing);
        markAdvert(listing->playerKey(), listing->key());
        finish();
        if (onBought) onBought(listing);
    });
    auto failed = lifetime_.guard([this, id, entry, listing, resend, onBought, onProblem, finish](const json& error) {
        if (FirebaseManager::isPreconditionFailed(error)) {
            // A refusal can also mean that an earlier copy of this write succeeded and its answer
            // was lost. The record sent along with the refusal tells the two apart; without one,
            // the costs go back.
            if (isSoldToMe(error.value("current", json()), *listing)) {
                grant(id, *listing);
                markAdvert(listing->playerKey(), listing->key());
                finish();
                if (onBought) onBought(listing);
                return;
            }
            giveBack(id, entry);
            finish();
            TradeContext::report(onProblem, TradeProblem::soldOut());
            return;
        }
        // A plain refusal of the only copy changed nothing; a copy sent again may race an earlier one
        // still on its way, so it stays pending like an unknown outcome.
        if (!resend && !FirebaseManager::isUnknownOutcome(error)) giveBack(id, entry);
        // If the entry was kept, isPurchasePending stays true even though the flag is cleared
        // here.
        finish();
        TradeContext::report(onProblem, TradeContext::problemOf(error));
    });
    // The stored ETag gives a copy sent again the same condition as the first: if the first one
    // changed the record, the ETag no longer matches and the copy is refused instead of writing
    // twice.
    context_.net().sellSellingLog(std::move(sold), std::move(failed), *listing, context_.myId(),
                                  entry.value("etag", ""));
}

void StallPurchase::grant(const std::string& id, const SellingLog& listing) {
    // Once per purchase: only the entry that holds its costs is granted, and granting removes it.
    if (!context_.pending().has(id)) return;
    context_.pending().remove(id);
    context_.me().gainItem(listing.itemKey(), listing.qty(), true);
    context_.saveLocal();
}

void StallPurchase::giveBack(const std::string& id, const json& entry) {
    // The same check as in grant, so one purchase can never both deliver goods and return its
    // costs.
    if (!context_.pending().has(id)) return;
    context_.pending().remove(id);
    // Costs are stored as negative quantities, so they are negated before being gained: -50 comes
    // back as +50.
    context_.me().gainItems(TradeContext::negated(TradeContext::fromRecord(entry.value("costs", json::array()))), true);
    context_.saveLocal();
}

// Buyer alone is not enough: goods, start time and price must match too, so that another listing
// is not taken for this purchase. The quantity is not compared.
bool StallPurchase::isSoldToMe(const json& record, const SellingLog& bought) const {
    if (record.is_null()) return false;
    const auto stored = ListingCheck::read(bought.key(), bought.playerKey(), record);
    return stored && stored->isSold() && stored->buyer() == context_.myId() && stored->itemKey() == bought.itemKey() &&
           stored->startTime() == bought.startTime() && stored->coin() == bought.coin();
}

// Runs after the goods are granted and only logs its failures, so the advert cannot affect the
// purchase.
void StallPurchase::markAdvert(const std::string& sellerId, const std::string& listingKey) {
    NetManager& net = context_.net();
    auto logFailure = [](const json& error) {
        platform::logInfo("trade: the advert's selling entry keeps its quantity: " + FirebaseManager::errorText(error));
    };
    auto read = lifetime_.guard([&net, sellerId, listingKey, logFailure](const json& entry, const std::string& etag) {
        if (entry.is_null()) return;  // no advert, or no entry: nothing is written that could make one
        // The ETag limits the write to the entry just read; if it changed or vanished meanwhile,
        // the update is refused.
        net.updateAdverLogSellingIfMatch({}, logFailure, sellerId, listingKey, json{{"q", 0}}, etag);
    });
    net.getAdverLogSellingWithETag(std::move(read), logFailure, sellerId, listingKey);
}

// Accepts exactly two forms: the coin price itself, or a list that sums to nothing but the
// diamonds for the missing coins. With 5 coins missing at 8 diamonds each, that is -40. When no
// coins are missing, the diamond form is refused.
bool StallPurchase::paysFor(const SellingLog& listing, const DataQtyList& costs) const {
    const auto paid = sumsOf(costs);
    const DataQtyList price{listing.coinCost()};
    if (paid == sumsOf(price)) return true;
    const std::int64_t lack = context_.me().calcLackCost(price);
    return lack < 0 && paid == std::map<std::string, std::int64_t>{{Param::DIA_KEY, lack}};
}

}  // namespace orvo
