/*
 * Keeps a guild's members, storage, experience and orders, and moves it from one order to the
 * next. A guild comes either from found, which makes the first order and joins the creator, or
 * from create, which reads a saved form through reset. The level is not stored: lv derives it from
 * the experience, and both the member limit and the reward for a completed order follow from it.
 * rollOver archives the current order and puts its successor in place.
 */
#include "log/guild/Guild.h"

#include <charconv>
#include <cmath>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "helper/OrderHelper.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"

namespace orvo {

namespace {
constexpr int kBaseMembers = 7;

// Leaves the held value alone when the member is absent, so a partial save does not blank it.
void readTextIfPresent(const nlohmann::json& saved, const char* member, std::string& into) {
    if (LogJson::has(saved, member)) into = LogJson::readText(saved, member);
}
void readIntIfPresent(const nlohmann::json& saved, const char* member, int& into) {
    if (LogJson::has(saved, member)) into = RecordJson::readInt(saved, member);
}
}  // namespace

Guild::Guild() : itemLogger_(std::make_unique<DataLogger>("")) {}

std::shared_ptr<Guild> Guild::create(const nlohmann::json& saved) {
    auto guild = std::make_shared<Guild>();
    guild->reset(saved);
    return guild;
}

std::shared_ptr<Guild> Guild::found(std::string name, std::string intro, const std::string& creatorID,
                                    std::int64_t now) {
    auto guild = std::make_shared<Guild>();
    guild->name_ = std::move(name);
    guild->intro_ = std::move(intro);
    guild->creatorID_ = creatorID;
    guild->currentOrder_ =
        OrderHelper::makeGuildOrder(FIRST_ORDER_KEY, ORDER_LEVEL, RecordJson::toListQty(now), ORDER_DURATION);
    guild->joinPlayer(creatorID);
    return guild;
}

// Merges rather than replaces, apart from the object id and the past orders. Saved members are
// added or overwritten by player id, while members held here but absent from the save stay.
void Guild::reset(const nlohmann::json& saved) {
    setObjectId(LogJson::readText(saved, "objectId"));
    readTextIfPresent(saved, "name", name_);
    readTextIfPresent(saved, "intro", intro_);
    readIntIfPresent(saved, "xp", xp_);
    readTextIfPresent(saved, "creatorID", creatorID_);
    readIntIfPresent(saved, "rank", rank_);
    readTextIfPresent(saved, "createdAt", createdAt_);
    readTextIfPresent(saved, "updatedAt", updatedAt_);
    readIntIfPresent(saved, "memberCount", memberCount_);
    readIntIfPresent(saved, "maxInvenQty", maxInvenQty_);
    // Anything but an object has no sections to read, so only the past orders are cleared.
    if (!saved.is_object()) {
        pastOrders_.clear();
        return;
    }
    if (const auto storage = saved.find("itemLog"); storage != saved.end() && storage->is_object())
        itemLogger_->reset(*storage);
    if (const auto members = saved.find("member"); members != saved.end() && members->is_object())
        for (const auto& [playerID, member] : members->items()) members_[playerID] = GuildMember::create(playerID, member);
    if (const auto order = saved.find("currentOrder"); order != saved.end()) currentOrder_ = GuildOrder::create(*order);
    // Cleared first, so that a repeated reset does not append the same orders twice.
    pastOrders_.clear();
    if (const auto past = saved.find("pastOrders"); past != saved.end() && past->is_array())
        for (const auto& order : *past) pastOrders_.push_back(GuildOrder::create(order));
}

// Rank, timestamps, object id and maxInvenQty are read by reset but not written here. The member
// count is taken from the member map, not from the memberCount_ that reset read.
nlohmann::json Guild::toJSON() const {
    nlohmann::json members = nlohmann::json::object();
    for (const auto& [playerID, member] : members_) members[playerID] = member->toJSON();
    nlohmann::json past = nlohmann::json::array();
    for (const auto& order : pastOrders_) past.push_back(order->toJSON());
    nlohmann::json out{{"name", name_},         {"intro", intro_},
                       {"xp", xp_},             {"creatorID", creatorID_},
                       {"member", members},     {"itemLog", itemLogger_->toJSON()},
                       {"memberCount", int(members_.size())}};
    if (currentOrder_) out["currentOrder"] = currentOrder_->toJSON();
    out["pastOrders"] = past;
    return out;
}

GuildMemberPtr Guild::getMember(const std::string& playerID) const {
    const auto found = members_.find(playerID);
    return found == members_.end() ? nullptr : found->second;
}

void Guild::joinPlayer(const std::string& playerID) {
    // A player who is already in keeps the existing member record instead of getting a fresh one.
    if (!members_.count(playerID)) members_[playerID] = std::make_shared<GuildMember>(playerID);
}

void Guild::disjoinPlayer(const std::string& playerID) { members_.erase(playerID); }

// The level is the whole square root of the experience, at least 1: 8 gives 2, 9 gives 3, and 0 or
// less gives 1. The two loops correct a floating-point root that lands just beside a perfect
// square.
int Guild::lv() const {
    if (xp_ <= 0) return 1;
    auto root = static_cast<std::int64_t>(std::sqrt(double(xp_)));
    while (root * root > xp_) --root;
    while ((root + 1) * (root + 1) <= xp_) ++root;
    return root == 0 ? 1 : int(root);
}

// Each level adds one place: level 1 allows 8 members, level 3 allows 10.
int Guild::maximumMember() const { return kBaseMembers + lv(); }

std::int64_t Guild::calcContribution() const { return currentOrder_ ? currentOrder_->calcContribution() : 0; }

// A guild without an order counts as waiting. An order whose start equals now has begun.
bool Guild::isWaiting(std::int64_t now) const { return !currentOrder_ || currentOrder_->startTime() > now; }

bool Guild::isWaiting() const { return isWaiting(SuperManager::ticker().currentTime()); }

// Returns the new order, or null with nothing changed when there is no current one. It does not
// check whether the order is finished: an incomplete one is archived as well, but earns no
// experience.
GuildOrderPtr Guild::rollOver(std::int64_t now) {
    if (!currentOrder_) return nullptr;
    // The reward is the level before the gain: a completed order at 9 experience adds 3 and gives
    // 12. This and the next key must be read before the current order is moved away below.
    const int gainedXp = currentOrder_->isComplete() ? lv() : 0;
    auto next = OrderHelper::makeGuildOrder(nextOrderKey(currentOrder_->key()), ORDER_LEVEL,
                                            RecordJson::toListQty(now + NEXT_ORDER_DELAY), ORDER_DURATION);
    pastOrders_.push_back(std::move(currentOrder_));
    currentOrder_ = next;
    // The sum is formed in 64 bits, so it cannot overflow before toListQty turns it back into an
    // int.
    xp_ = RecordJson::toListQty(std::int64_t(xp_) + gainedXp);
    return next;
}

std::string Guild::nextOrderKey(const std::string& key) {
    std::int64_t number = 0;
    // Reads the leading digits only: "7" leads to "8". A key without leading digits, or with a
    // number too large, leaves 0 and leads to "1".
    std::from_chars(key.data(), key.data() + key.size(), number);
    return std::to_string(number + 1);
}

}  // namespace orvo
