/*
 * Moves goods and coins between the player and the stall, keeping a saved pending entry for each
 * move whose outcome is still open. post() and collect() write that entry before the request that
 * changes the store; its answer settles the entry, or, if the outcome stays unknown, a later
 * folder read through open() or settle() does. posting_, postingId_ and collecting_ mark requests
 * in flight, which settling skips. Goods go back through giveBackPost() and coins are paid through
 * credit(); both act only while the entry exists, so one entry pays at most once.
 */
#include "net/trade/MyStall.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/item/Item.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "net/DatabaseKey.h"
#include "net/FirebaseManager.h"
#include "net/trade/ListingCheck.h"
#include "net/trade/SellingLogFolder.h"

namespace orvo {
namespace {

using nlohmann::json;

bool folderHolds(const json& folder, const std::string& key) { return folder.is_object() && folder.contains(key); }

}  // namespace

bool MyStall::hasUnsettledPost() const {
    return !context_.pending().all(PendingTrades::POST, context_.myId()).empty();
}

void MyStall::open(Listings onListings, TradeProblemHandler onProblem) {
    if (!context_.isOpen()) {
        // Listings from an earlier read are dropped, so a closed context leaves none behind to
        // show.
        context_.me().sellingLogs().clear();
        TradeContext::report(onProblem, TradeProblem::closed());
        return;
    }
    auto read = lifetime_.guard([this, onListings](const json& folder) {
        // Settling may send deletes that answer later, so the delivery gets a guard of its own. It
        // waits for those answers, and listings collected meanwhile are already out of the list.
        settleAgainst(folder, lifetime_.guard([this, onListings] { deliverShown(onListings); }));
    });
    auto failed = lifetime_.guard([onProblem](const json& error) {
        TradeContext::report(onProblem, TradeProblem::connection(FirebaseManager::errorText(error)));
    });
    SellingLogFolder::read(context_.net(), std::move(read), std::move(failed), context_.myId(),
                           context_.me().sharedSellingLogs());
}

void MyStall::settle(Done done) {
    if (!context_.isOpen()) {
        if (done) done();
        return;
    }
    // Takes any arguments, so it can stand as the failure handler: done also runs when the read
    // fails, and no problem is reported.
    auto finish = [done](auto&&...) {
        if (done) done();
    };
    auto read = lifetime_.guard([this, done](const json& folder) { settleAgainst(folder, done); });
    SellingLogFolder::read(context_.net(), std::move(read), finish, context_.myId(), context_.me().sharedSellingLogs());
}

SellingLogList MyStall::shownListings() const {
    SellingLogList& listings = context_.me().sellingLogs();
    // Sorts the list of Me in place, although the method is const. The stable sort keeps listings
    // with the same start time in their present order; empty ones stay in that list and are left
    // out of the copy alone.
    std::stable_sort(listings.begin(), listings.end(),
                     [](const SellingLogPtr& a, const SellingLogPtr& b) { return a->startTime() < b->startTime(); });
    SellingLogList shown;
    for (const auto& listing : listings) {
        if (!listing->isEmpty()) shown.push_back(listing);
    }
    return shown;
}

void MyStall::deliverShown(const Listings& onListings) const {
    if (onListings) onListings(shownListings());
}

void MyStall::settleAgainst(const json& folder, Done done) {
    // Posts are settled at once from the folder, while collections may need further requests, so
    // done is handed to the second step.
    settlePosts(folder);
    settleCollects(folder, std::move(done));
}

void MyStall::settlePosts(const json& folder) {
    bool changed = false;
    for (const auto& [id, entry] : context_.pending().all(PendingTrades::POST, context_.myId())) {
        // The folder may have been read before this post landed. Settling it now could give back
        // goods that are then listed as well.
        if (posting_ && id == postingId_) continue;  // its own answer settles it
        const auto posted = SellingLog::fromRecord("", context_.myId(), entry.value("listing", json::object()));
        bool found = false;
        if (folder.is_object()) {
            for (const auto& [key, record] : folder.items()) {
                const auto stored = ListingCheck::read(key, context_.myId(), record);
                // The pending listing was saved with an empty key, so it is recognised by its
                // offer and not by the key it is stored under.
                found = found || (stored && stored->sameOffer(*posted));
            }
        }
        // A listing found in the folder holds the goods, so its entry just goes; otherwise the
        // post never arrived and the goods return to the player.
        if (found) {
            context_.pending().remove(id);
        } else {
            giveBackPost(id, entry);
        }
        changed = true;
    }
    if (changed) context_.saveLocal();
}

void MyStall::giveBackPost(const std::string& id, const json& entry) {
    // A second call for the same post finds no entry and gives nothing.
    if (!context_.pending().has(id)) return;
    const auto posted = SellingLog::fromRecord("", context_.myId(), entry.value("listing", json::object()));
    context_.pending().remove(id);
    // A post with quantity 0 took no goods, so none come back.
    if (posted->qty() > 0) context_.me().gainItem(posted->itemKey(), posted->qty(), true);
}

void MyStall::settleCollects(const json& folder, Done done) {
    std::vector<PendingTrades::Entry> resend;
    for (const auto& entry : context_.pending().all(PendingTrades::COLLECT, context_.myId())) {
        const std::string key = entry.second.value("key", "");
        if (isCollecting(key)) continue;  // its own answer settles it
        // The entry was saved just before its DELETE, so a listing now missing from the folder
        // means that the deletion took effect and its answer was lost. The amount comes from the
        // entry, since the record can no longer be read.
        if (!folderHolds(folder, key)) {
            credit(entry.first, key, entry.second.value("coin", std::int64_t{0}));
        } else {
            resend.push_back(entry);
        }
    }
    // The count must be known before the first delete goes out, which is why the entries are
    // gathered first. Each delete reports to part once, whether it succeeds or fails.
    auto part = TradeContext::joinAfter(resend.size(), std::move(done));
    for (const auto& [id, entry] : resend) {
        const std::string key = entry.value("key", "");
        // Marked before sending, so that collect() on the same listing is refused as busy
        // meanwhile.
        collecting_.insert(key);
        sendDelete(id, key, entry.value("coin", std::int64_t{0}), entry.value("etag", ""), true, {}, {}, part);
    }
}

bool MyStall::post(const std::string& itemKey, std::int64_t qty, std::int64_t unitPrice, Posted onPosted,
                   TradeProblemHandler onProblem) {
    // Holds onProblem by reference, so it serves only during this call; the answer lambdas below
    // take copies.
    auto refuse = [&onProblem](const std::string& why) {
        TradeContext::report(onProblem, TradeProblem::refused(why));
        return false;
    };
    if (!context_.isOpen()) {
        TradeContext::report(onProblem, TradeProblem::closed());
        return false;
    }
    if (itemKey.empty()) return refuse("no goods are chosen");
    if (!ListingCheck::isTradeGoods(itemKey)) return refuse("these goods are not sold at a stall");
    Me& me = context_.me();
    // With 25 pieces held the limit is 10, with 4 held it is 4. A quantity of 0 passes.
    if (qty < 0 || qty > std::min(me.findQty(itemKey), ListingCheck::MAX_QTY)) {
        return refuse("the quantity lies outside what the player holds and a stall takes");
    }
    const auto goods = std::dynamic_pointer_cast<Item>(DataManager::current().getDataByKey(itemKey));
    // Goods worth 5 allow a unit price from 0 to 20. With a quantity of 3 the listing then costs
    // at most 60, the same bound that ListingCheck::maxCoin() puts on it when it is read back.
    if (unitPrice < 0 || unitPrice > ListingCheck::MAX_PRICE_RATIO * goods->coin()) {
        return refuse("the unit price lies outside 0 to 4 times the goods' worth");
    }
    // postingId_ has room for one post, and an unsettled one blocks new posts until a folder read
    // has cleared it.
    if (posting_ || hasUnsettledPost()) {
        TradeContext::report(onProblem, TradeProblem::busy("another post is on its way or not settled"));
        return false;
    }
    // The listing stores the price of the whole lot: 3 pieces at 20 are saved as 60.
    const auto listing = SellingLog::create("", context_.myId(), itemKey, qty, SuperManager::ticker().currentTime(),
                                            unitPrice * qty);
    for (const auto& standing : me.sellingLogs()) {
        // settlePosts() finds a lost post by its offer. Two equal offers could not be told apart
        // there, so the second is refused.
        if (standing->sameOffer(*listing)) return refuse("the same offer was posted this second");
    }

    const std::string id = PendingTrades::postId(itemKey, qty, listing->startTime(), listing->coin());
    // The goods leave the player and the entry is set aside before a single save, and only then
    // does the request go out. If the game stops in between, the entry still tells what to give
    // back.
    me.costItem(itemKey, -qty, true);
    context_.pending().put(id, PendingTrades::POST, context_.myId(), json{{"listing", listing->toJSON()}});
    context_.saveLocal();
    posting_ = true;
    postingId_ = id;

    auto posted = lifetime_.guard([this, id, listing, onPosted](const json&) {
        posting_ = false;
        // The stored listing holds the goods now, so the entry goes without giving anything back.
        context_.pending().remove(id);
        context_.saveLocal();
        if (onPosted) onPosted(listing);
    });
    auto failed = lifetime_.guard([this, id, listing, onProblem](const json& error) {
        posting_ = false;
        // After an unknown outcome the listing may be stored after all. The entry then stays, the
        // goods stay away, and the next open() or settle() decides from the folder.
        if (!FirebaseManager::isUnknownOutcome(error)) {
            giveBackPost(id, json{{"listing", listing->toJSON()}});
            context_.saveLocal();
        }
        TradeContext::report(onProblem, TradeContext::problemOf(error));
    });
    SellingLogFolder::create(context_.net(), std::move(posted), std::move(failed), context_.myId(), listing,
                             me.sharedSellingLogs());
    return true;
}

bool MyStall::collect(const SellingLogPtr& listing, Collected onCollected, TradeProblemHandler onProblem) {
    if (!context_.isOpen()) {
        TradeContext::report(onProblem, TradeProblem::closed());
        return false;
    }
    if (!listing || !DatabaseKey::isValid(listing->key()) || listing->playerKey() != context_.myId()) {
        TradeContext::report(onProblem, TradeProblem::refused("no listing of the player's stall"));
        return false;
    }
    if (!listing->isSold()) {
        TradeContext::report(onProblem, TradeProblem::refused("a listing on sale has nothing to collect"));
        return false;
    }
    const std::string key = listing->key();
    if (isCollecting(key)) {
        TradeContext::report(onProblem, TradeProblem::busy("the listing's collection is on its way"));
        return false;
    }
    // The mark covers both the read and the delete that follows it; each way out of either has to
    // erase it, or the listing would stay busy.
    collecting_.insert(key);
    const std::string id = PendingTrades::collectId(key);
    // An entry left by an earlier try already holds the amount and the ETag. The listing may be
    // gone by now, so it is not read again.
    for (const auto& [pendingId, entry] : context_.pending().all(PendingTrades::COLLECT, context_.myId())) {
        if (pendingId != id) continue;
        // A collection whose outcome is unknown: the same conditional DELETE settles it.
        sendDelete(id, key, entry.value("coin", std::int64_t{0}), entry.value("etag", ""), true, std::move(onCollected),
                   std::move(onProblem), {});
        return true;
    }

    // The payment rests on the record as stored now and on its ETag, not on the copy the player
    // was shown.
    auto read = lifetime_.guard([this, id, key, onCollected, onProblem](const json& record, const std::string& etag) {
        const auto stored = record.is_null() ? nullptr : ListingCheck::read(key, context_.myId(), record);
        if (!stored || !stored->isSold()) {
            collecting_.erase(key);
            // Only a node that is gone leaves the local list; a record that is unusable or not
            // sold stays there.
            if (record.is_null()) removeListing(key);
            TradeContext::report(onProblem, TradeProblem::changed());
            return;
        }
        // Saved before the DELETE goes out, because after a lost answer the amount and the ETag
        // can be had only from here.
        context_.pending().put(id, PendingTrades::COLLECT, context_.myId(),
                               json{{"key", key}, {"coin", stored->coin()}, {"etag", etag}});
        context_.saveLocal();
        sendDelete(id, key, stored->coin(), etag, false, onCollected, onProblem, {});
    });
    auto failed = lifetime_.guard([this, key, onProblem](const json& error) {
        // No entry has been written yet, so the mark is all there is to undo.
        collecting_.erase(key);
        TradeContext::report(onProblem, TradeProblem::connection(FirebaseManager::errorText(error)));
    });
    context_.net().getSellingLogWithETag(std::move(read), std::move(failed), context_.myId(), key);
    return true;
}

// Deletes the listing on condition that its ETag still matches, and settles the pending entry by
// the answer. resend tells that an earlier copy of the same DELETE may have reached the store,
// which changes what a refusal means.
void MyStall::sendDelete(const std::string& id, const std::string& listingKey, std::int64_t coins,
                         const std::string& etag, bool resend, Collected onCollected, TradeProblemHandler onProblem,
                         Done done) {
    const auto target = SellingLog::create(listingKey, context_.myId(), "", 0, 0, 0);
    auto deleted = lifetime_.guard([this, id, listingKey, coins, onCollected, done](const json&, const std::string&) {
        collecting_.erase(listingKey);
        // Credited before the handler runs, so the handler finds the coins with the player and the
        // listing gone.
        credit(id, listingKey, coins);
        if (onCollected) onCollected(coins);
        if (done) done();
    });
    auto failed = lifetime_.guard([this, id, listingKey, coins, resend, onCollected, onProblem, done](const json& error) {
        collecting_.erase(listingKey);
        if (FirebaseManager::isPreconditionFailed(error)) {
            // Sent again, a refusal over a node that is gone means the first copy deleted it.
            if (resend && error.value("current", json()).is_null()) {
                credit(id, listingKey, coins);
                if (onCollected) onCollected(coins);
            } else {
                // Nothing was deleted under this ETag, so nothing is paid. With the entry gone, a
                // new collect() reads the listing and its present ETag afresh.
                context_.pending().remove(id);
                context_.saveLocal();
                TradeContext::report(onProblem, TradeProblem::changed());
            }
        } else {
            // A plain refusal of the only copy changed nothing; an earlier copy may still land, so a
            // collection sent again stays pending until a read settles it.
            if (!resend && !FirebaseManager::isUnknownOutcome(error)) {
                context_.pending().remove(id);
                context_.saveLocal();
            }
            TradeContext::report(onProblem, TradeContext::problemOf(error));
        }
        // Runs after each kind of failure too, since joinAfter() counts this delete as one of its
        // parts.
        if (done) done();
    });
    context_.net().deleteSellingLogIfMatch(std::move(deleted), std::move(failed), *target, etag);
}

void MyStall::credit(const std::string& id, const std::string& listingKey, std::int64_t coins) {
    // Once per collection: only the entry set aside for it pays, and paying removes the entry.
    if (!context_.pending().has(id)) return;
    context_.pending().remove(id);
    context_.me().gainItem(Param::COIN_KEY, coins, true);
    removeListing(listingKey);
    // One save at the end takes in the removed entry, the coins and the shortened list together.
    context_.saveLocal();
}

void MyStall::removeListing(const std::string& listingKey) {
    auto& listings = context_.me().sellingLogs();
    // A key that is not in the list changes nothing.
    listings.erase(std::remove_if(listings.begin(), listings.end(),
                                  [&](const SellingLogPtr& listing) { return listing->key() == listingKey; }),
                   listings.end());
}

}  // namespace orvo
