#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvo {

class LocalStoreManager;

// Trades whose request is on its way, kept in the local store under their own key (never in the
// saved game that is uploaded). Before a trade request goes out, what the player gives leaves the
// inventory and an entry here records it; both reach the device in one flush. The entry goes when
// the trade settles: by its answer, or, when the outcome is unknown, by a later read.
//
// Entries, by id: {"kind": "post", "owner", "listing": {...}},
// {"kind": "buy", "owner", "seller", "key", "listing": {...}, "etag", "costs": [{k, q}]},
// {"kind": "collect", "owner", "key", "coin", "etag"}.
class PendingTrades {
public:
    static constexpr const char* STORE_KEY = "pendingTrades";
    static constexpr const char* POST = "post";
    static constexpr const char* BUY = "buy";
    static constexpr const char* COLLECT = "collect";

    using Entry = std::pair<std::string, nlohmann::json>;

    explicit PendingTrades(LocalStoreManager& store) : store_(store) {}

    // Writes the entry (kind and owner added) into the store's image; the caller flushes.
    void put(const std::string& id, const std::string& kind, const std::string& owner, nlohmann::json entry);
    void remove(const std::string& id);
    bool has(const std::string& id) const;
    // The owner's entries of that kind, by id.
    std::vector<Entry> all(const std::string& kind, const std::string& owner) const;

    static std::string postId(const std::string& itemKey, std::int64_t qty, std::int64_t startTime, std::int64_t coin);
    static std::string buyId(const std::string& seller, const std::string& listingKey);
    static std::string collectId(const std::string& listingKey);

private:
    nlohmann::json entries() const;

    LocalStoreManager& store_;
};

}  // namespace orvo
