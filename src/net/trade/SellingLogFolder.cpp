/*
 * Turns a stall folder's JSON into listing objects and posts new ones, filling arrays that the
 * callers own. Requests hold the array only weakly, so a caller that drops it still gets its
 * callback, but no listings. The array is changed before the success callback runs, so that
 * callback can already use it.
 */
#include "net/trade/SellingLogFolder.h"

#include <utility>

#include "net/DatabaseKey.h"
#include "net/trade/ListingCheck.h"

namespace orvo {
namespace {

// Adds the listing, or replaces the one of its key: a post's answer and a read of the folder sent
// meanwhile may both bring it.
void keep(SellingLogList& listings, const SellingLogPtr& listing) {
    for (auto& standing : listings) {
        if (standing->key() == listing->key()) {
            standing = listing;
            return;
        }
    }
    listings.push_back(listing);
}

}  // namespace

void SellingLogFolder::read(NetManager& net, Read success, NetManager::Failure error, const std::string& id,
                            const std::shared_ptr<SellingLogList>& into) {
    if (into) into->clear();
    auto fill = [into = std::weak_ptr<SellingLogList>(into), success = std::move(success), id](
                    const nlohmann::json& answer) {
        // An answer that is no object, such as null, adds nothing and still counts as success.
        if (auto listings = into.lock(); listings && answer.is_object()) {
            for (const auto& [key, record] : answer.items()) {
                if (auto listing = ListingCheck::read(key, id, record)) keep(*listings, listing);
            }
        }
        if (success) success(answer);
    };
    net.getUserSellingLogs(std::move(fill), std::move(error), id);
}

void SellingLogFolder::create(NetManager& net, NetManager::Answer success, NetManager::Failure error,
                              const std::string& id, const SellingLogPtr& listing,
                              const std::shared_ptr<SellingLogList>& appendTo) {
    // error is copied here because the request below takes it by move and both paths may need it.
    auto posted = [listing, appendTo = std::weak_ptr<SellingLogList>(appendTo), success = std::move(success),
                   error](const nlohmann::json& answer) {
        const std::string name = answer.is_object() ? answer.value("name", "") : "";
        // The server may hold the listing already, so the caller hears an unknown outcome rather
        // than a refusal.
        if (!DatabaseKey::isValid(name)) {
            if (error) error(FirebaseManager::unknownOutcomeError("the post was answered without a usable key"));
            return;
        }
        // keep compares keys, so the key has to be set first.
        listing->setKey(name);
        if (auto listings = appendTo.lock()) keep(*listings, listing);
        if (success) success(answer);
    };
    listing->setPlayerKey(id);
    net.createSellingLog(std::move(posted), std::move(error), id, *listing);
}

}  // namespace orvo
