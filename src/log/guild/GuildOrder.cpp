/*
 * Builds a guild order from its terms or a saved record, keeps one contribution entry per player
 * as deliveries arrive, and works out the reward from those entries. Completion and shares are
 * computed from the entries on each call, so there is no running total to keep in step. List order
 * affects display only: sorting rearranges the entries without changing what anyone is paid.
 */
#include "log/guild/GuildOrder.h"

#include <algorithm>

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"

namespace orvo {

namespace {

double atLeastOne(double ratio) { return ratio < 1 ? 1 : ratio; }
// A ratio of exactly 0 therefore can't be kept: it becomes 0.5 here and is saved that way.
double zeroAsDefault(double ratio) { return ratio == 0 ? GuildOrder::DEFAULT_COMMUNISM_RATIO : ratio; }

// A reward quantity computed in real numbers, cut toward zero.
int cut(double value) { return RecordJson::toListQty(std::int64_t(value)); }

}  // namespace

// Both ratios are normalised here, so orders built in code and orders read from a record follow
// the same limits.
GuildOrder::GuildOrder(Terms terms)
    : Log(std::move(terms.key)),
      startTime_(terms.startTime),
      duration_(terms.duration),
      dataKey_(std::move(terms.dataKey)),
      qty_(terms.qty),
      gains_(std::move(terms.gains)),
      dataGainRatio_(atLeastOne(terms.dataGainRatio)),
      communismRatio_(zeroAsDefault(terms.communismRatio)) {}

std::shared_ptr<GuildOrder> GuildOrder::create(const nlohmann::json& saved) {
    // "c" has two possible meanings: a number is the shared ratio, while an object holds
    // contributions in records without "l". Both uses below work from this one value.
    const nlohmann::json& sharedRatio = saved.is_object() && saved.contains("c") ? saved["c"] : nlohmann::json();
    auto order = std::make_shared<GuildOrder>(Terms{
        .key = LogJson::readText(saved, "k"),
        .startTime = RecordJson::readInt(saved, "s"),
        .duration = RecordJson::readInt(saved, "d"),
        .dataKey = LogJson::readText(saved, "dk"),
        .qty = RecordJson::readInt(saved, "q"),
        .gains = RecordJson::readQtys(saved, "g"),
        .dataGainRatio = LogJson::readReal(saved, "r", 1),
        .communismRatio = LogJson::toReal(sharedRatio, DEFAULT_COMMUNISM_RATIO),
    });
    // Contributions are read after construction because each entry takes the order's quantity as
    // its total.
    const bool hasLogs = saved.is_object() && saved.contains("l");
    order->readLogs(hasLogs ? saved["l"] : sharedRatio);
    return order;
}

// Contributions read are sorted smallest first; only objects hold any.
void GuildOrder::readLogs(const nlohmann::json& logs) {
    logs_.clear();
    if (!logs.is_object()) return;
    for (const auto& [playerID, qty] : logs.items())
        logs_.push_back(std::make_shared<GuildOrderLog>(playerID, RecordJson::toListQty(LogJson::toInteger(qty)), qty_));
    // A stable sort keeps players with equal quantities in the order they were read.
    std::stable_sort(logs_.begin(), logs_.end(),
                     [](const GuildOrderLogPtr& a, const GuildOrderLogPtr& b) { return a->qty() < b->qty(); });
}

nlohmann::json GuildOrder::toJSON() const {
    nlohmann::json logs = nlohmann::json::object();
    // The object doesn't record the list's order, so create sorts the entries again on reading.
    for (const auto& log : logs_) logs[log->playerID()] = log->qty();
    return {{"k", key()},       {"s", startTime_},      {"d", duration_}, {"dk", dataKey_}, {"q", qty_},
            {"r", dataGainRatio_}, {"g", RecordJson::writeQtys(gains_)}, {"l", logs}, {"c", communismRatio_}};
}

GuildOrderLogPtr GuildOrder::getGuildOrderLog(const std::string& playerID) const {
    const auto found = std::find_if(logs_.begin(), logs_.end(),
                                    [&](const GuildOrderLogPtr& log) { return log->playerID() == playerID; });
    return found == logs_.end() ? nullptr : *found;
}

void GuildOrder::addLog(const std::string& playerID, int qty) {
    if (const auto log = getGuildOrderLog(playerID)) {
        // Adding in 64 bits keeps two large int quantities from overflowing before the conversion
        // back.
        log->setQty(RecordJson::toListQty(std::int64_t(log->qty()) + qty));
        return;
    }
    logs_.push_back(std::make_shared<GuildOrderLog>(playerID, qty, qty_));
}

void GuildOrder::takeBackLog(const std::string& playerID, int qty) {
    const auto log = getGuildOrderLog(playerID);
    if (!log) return;
    log->setQty(RecordJson::toListQty(std::int64_t(log->qty()) - qty));
    // Dropping an empty entry matters for pay: shareOf counts entries as contributors, and one
    // left at 0 would still draw an equal share.
    if (log->qty() <= 0) logs_.erase(std::find(logs_.begin(), logs_.end(), log));
}

void GuildOrder::sortLogsByQtyDescending() {
    std::stable_sort(logs_.begin(), logs_.end(),
                     [](const GuildOrderLogPtr& a, const GuildOrderLogPtr& b) { return a->qty() > b->qty(); });
}

std::int64_t GuildOrder::calcContribution() const {
    std::int64_t sum = 0;
    for (const auto& log : logs_) sum += log->qty();
    return sum;
}

// An order of quantity 0 is complete before anyone delivers.
bool GuildOrder::isComplete() const { return qty_ <= calcContribution(); }

DataQtyList GuildOrder::totalGains() const {
    DataQtyList total;
    for (const auto& gain : gains_) total.push_back(DataQty::make(gain->key(), gain->qty()));
    total.push_back(DataQty::make(Param::COIN_KEY, cut(qty_ * dataGainRatio_)));
    return total;
}

// g x c / n + g x (1 - c) x p / Q for each gain, then p x r coins. An order of no quantity pays
// nothing by quantity.
DataQtyList GuildOrder::shareOf(const std::string& playerID) const {
    // For gain 10, ratio 0.5, quantity 10 and two contributors who delivered 6 and 4: the first
    // gets 2.5 + 3 = 5.5, cut to 5, and the second 2.5 + 2 = 4.5, cut to 4. Cutting each share
    // separately can leave part of a gain unpaid, here 1.
    const auto log = getGuildOrderLog(playerID);
    const double delivered = log ? log->qty() : 0;
    const double contributors = double(logs_.size());
    DataQtyList share;
    for (const auto& gain : gains_) {
        const double g = gain->qty();
        const double byQuantity = qty_ == 0 ? 0 : g * (1 - communismRatio_) * delivered / qty_;
        // Testing log also protects the division: if the player has an entry, there is at least
        // one contributor.
        const double part = log ? g * communismRatio_ / contributors + byQuantity : 0;
        share.push_back(DataQty::make(gain->key(), cut(part)));
    }
    share.push_back(DataQty::make(Param::COIN_KEY, cut(delivered * dataGainRatio_)));
    return share;
}

}  // namespace orvo
