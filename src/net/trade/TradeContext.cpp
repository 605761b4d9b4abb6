/*
 * Gives trade code its shared plumbing: the check that the player has an id, one save, the sorting
 * of failed requests, a countdown for parallel requests and the conversion of quantity lists. A
 * failed request passes through problemOf, whose result can go on to report. toRecord and
 * fromRecord must keep the same "k" and "q" names, since one reads what the other writes.
 */
#include "net/trade/TradeContext.h"

#include <memory>

#include "data/DataQty.h"
#include "log/LogJson.h"
#include "log/Me.h"
#include "net/DatabaseKey.h"
#include "net/FirebaseManager.h"
#include "net/LocalStoreManager.h"
#include "platform/core/Log.h"

namespace orvo {

TradeContext::TradeContext(Me& me, LocalStoreManager& store, NetManager& net)
    : me_(me), store_(store), net_(net), pending_(store) {}

const std::string& TradeContext::myId() const { return me_.objectId(); }

bool TradeContext::isOpen() const { return DatabaseKey::isValid(me_.objectId()); }

void TradeContext::saveLocal() {
    // The player's state goes into the store before the store is saved; the other way round this
    // save would miss it.
    me_.saveOnLocalStore();
    store_.save();
}

void TradeContext::report(const TradeProblemHandler& onProblem, const TradeProblem& problem) {
    platform::logInfo("trade: " + problem.reason);
    if (onProblem) onProblem(problem);
}

TradeProblem TradeContext::problemOf(const nlohmann::json& error) {
    const std::string reason = FirebaseManager::errorText(error);
    return FirebaseManager::isUnknownOutcome(error) ? TradeProblem::unsettled(reason) : TradeProblem::connection(reason);
}

// The returned step and its copies share one counter, so it can be handed to several requests:
// with 3 parts the counter goes 2, 1, 0 and the third call runs done. The counter is not atomic,
// so the calls belong on one thread.
std::function<void()> TradeContext::joinAfter(std::size_t parts, std::function<void()> done) {
    if (parts == 0) {
        if (done) done();
        return [] {};
    }
    auto left = std::make_shared<std::size_t>(parts);
    return [left, done = std::move(done)] {
        // Calls after the last one stop here; without this the unsigned counter would wrap round
        // below 0.
        if (*left == 0) return;
        if (--*left == 0 && done) done();
    };
}

DataQtyList TradeContext::negated(const DataQtyList& list) {
    DataQtyList out;
    for (const auto& entry : list) {
        if (entry) out.push_back(DataQty::make(entry->key(), -entry->qty()));
    }
    return out;
}

nlohmann::json TradeContext::toRecord(const DataQtyList& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& entry : list) {
        if (entry) out.push_back(nlohmann::json{{"k", entry->key()}, {"q", entry->qty()}});
    }
    return out;
}

DataQtyList TradeContext::fromRecord(const nlohmann::json& record) {
    DataQtyList out;
    if (!record.is_array()) return out;
    for (const auto& entry : record) {
        const auto qty = LogJson::readInteger(entry, "q");
        // The range is checked before the cast to int, so a stored 3000000000 drops its entry
        // instead of becoming another quantity.
        if (qty < INT32_MIN || qty > INT32_MAX) continue;
        out.push_back(DataQty::make(LogJson::readText(entry, "k"), static_cast<int>(qty)));
    }
    return out;
}

}  // namespace orvo
