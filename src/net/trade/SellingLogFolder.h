#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "log/SellingLog.h"
#include "net/NetManager.h"

namespace orvo {

// A player's stall folder "/sellingLogs/<id>" read into listing records, and a listing posted into
// it. The arrays are shared: an answer fills one only while it still exists.
class SellingLogFolder {
public:
    SellingLogFolder() = delete;

    using Read = std::function<void(const nlohmann::json& raw)>;

    // Empties `into` at once; on an answer appends one listing per usable record (ListingCheck: bad
    // keys and crafted records are left out and logged), in the order the JSON reader yields them,
    // then calls success with the raw answer (null for a missing folder). error gets every failure.
    static void read(NetManager& net, Read success, NetManager::Failure error, const std::string& id,
                     const std::shared_ptr<SellingLogList>& into);
    // POSTs the listing into the folder; on success sets its key to the answer's "name", appends it
    // to `appendTo` and calls success with the answer. An answer without a usable "name" is an
    // unknown outcome (the listing may stand under a key this client cannot use).
    static void create(NetManager& net, NetManager::Answer success, NetManager::Failure error, const std::string& id,
                       const SellingLogPtr& listing, const std::shared_ptr<SellingLogList>& appendTo);
};

}  // namespace orvo
