/*
 * Keeps unsettled trades as one JSON object in the local store, keyed by trade id. Lookups work on
 * a copy of that object, and a change writes the whole object back. The ids are built from the
 * trade's own data, so the same trade leads back to the same entry.
 */
#include "net/trade/PendingTrades.h"

#include "net/LocalStoreManager.h"

namespace orvo {

nlohmann::json PendingTrades::entries() const {
    // A stored value that is not an object counts as no entries, so callers can look up and erase
    // without checking its type.
    nlohmann::json stored = store_.data(STORE_KEY);
    return stored.is_object() ? stored : nlohmann::json::object();
}

void PendingTrades::put(const std::string& id, const std::string& kind, const std::string& owner,
                        nlohmann::json entry) {
    entry["kind"] = kind;
    entry["owner"] = owner;
    nlohmann::json all = entries();
    all[id] = std::move(entry);
    store_.data(STORE_KEY, all);
}

void PendingTrades::remove(const std::string& id) {
    nlohmann::json all = entries();
    // An id that is not there leaves the store unwritten.
    if (all.erase(id) > 0) store_.data(STORE_KEY, all);
}

bool PendingTrades::has(const std::string& id) const { return entries().contains(id); }

std::vector<PendingTrades::Entry> PendingTrades::all(const std::string& kind, const std::string& owner) const {
    std::vector<Entry> found;
    const nlohmann::json stored = entries();
    // items() refers to the object it walks, so the copy needs a name that outlives the loop.
    for (const auto& [id, entry] : stored.items()) {
        if (entry.is_object() && entry.value("kind", "") == kind && entry.value("owner", "") == owner) {
            found.emplace_back(id, entry);
        }
    }
    return found;
}

// For example, postId("wood", 3, 1000, 20) gives "post:wood:3:1000:20".
std::string PendingTrades::postId(const std::string& itemKey, std::int64_t qty, std::int64_t startTime,
                                  std::int64_t coin) {
    return std::string(POST) + ":" + itemKey + ":" + std::to_string(qty) + ":" + std::to_string(startTime) + ":" +
           std::to_string(coin);
}

std::string PendingTrades::buyId(const std::string& seller, const std::string& listingKey) {
    return std::string(BUY) + ":" + seller + ":" + listingKey;
}

std::string PendingTrades::collectId(const std::string& listingKey) { return std::string(COLLECT) + ":" + listingKey; }

}  // namespace orvo
