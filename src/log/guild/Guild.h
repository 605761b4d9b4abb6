#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "log/DataLogger.h"
#include "log/ParseLog.h"
#include "log/guild/GuildMember.h"
#include "log/guild/GuildOrder.h"

namespace orvo {

// A group of players who deliver one shared order at a time, share its reward and keep a shared
// storage. The game keeps guilds in memory only, while a window holds one; a guild store, where
// one is installed (GuildStore), supplies what the record never writes: its id, rank, dates and
// storage capacity. Saved form: name, intro, xp, creatorID, member, itemLog, memberCount,
// currentOrder (when there is one) and pastOrders.
class Guild : public ParseLog {
public:
    using MemberMap = std::map<std::string, GuildMemberPtr>;

    static constexpr int DEFAULT_MAX_INVEN_QTY = 10;
    static constexpr const char* FIRST_ORDER_KEY = "1";
    static constexpr int ORDER_LEVEL = 1;
    static constexpr int ORDER_DURATION = 86400;
    // A new order opens this long after the previous one ended.
    static constexpr int NEXT_ORDER_DELAY = 3600;

    Guild();

    static std::shared_ptr<Guild> create(const nlohmann::json& saved);
    // A guild just founded by the player: the player its creator and first member, its first order
    // open from now for a day, nothing stored and no experience.
    static std::shared_ptr<Guild> found(std::string name, std::string intro, const std::string& creatorID,
                                        std::int64_t now);

    // Reads what the object holds: the id always; name, intro, xp, creator, rank, dates, member
    // count and capacity when present; the storage and members are added to (members of the same id
    // replaced); the current order when present; the past orders replaced.
    void reset(const nlohmann::json& saved);
    nlohmann::json toJSON() const override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& intro() const { return intro_; }
    void setIntro(std::string intro) { intro_ = std::move(intro); }
    const std::string& creatorID() const { return creatorID_; }
    void setCreatorID(std::string id) { creatorID_ = std::move(id); }
    int xp() const { return xp_; }
    void setXp(int xp) { xp_ = xp; }
    int rank() const { return rank_; }
    const std::string& createdAt() const { return createdAt_; }
    const std::string& updatedAt() const { return updatedAt_; }
    // The count as the record was read, not the members held.
    int memberCount() const { return memberCount_; }
    int maxInvenQty() const { return maxInvenQty_; }
    void setMaxInvenQty(int qty) { maxInvenQty_ = qty; }

    const MemberMap& memberByPlayerID() const { return members_; }
    void setMemberByPlayerID(MemberMap members) { members_ = std::move(members); }
    GuildMemberPtr getMember(const std::string& playerID) const;
    // A new member with nothing asked; nothing when already a member.
    void joinPlayer(const std::string& playerID);
    void disjoinPlayer(const std::string& playerID);

    const GuildOrderPtr& currentOrder() const { return currentOrder_; }
    void setCurrentOrder(GuildOrderPtr order) { currentOrder_ = std::move(order); }
    // Ended orders in the order they ended; the result window sorts them in place.
    std::vector<GuildOrderPtr>& pastOrders() { return pastOrders_; }
    const std::vector<GuildOrderPtr>& pastOrders() const { return pastOrders_; }
    DataLogger& itemLogger() { return *itemLogger_; }
    const DataLogger& itemLogger() const { return *itemLogger_; }

    // The integer part of the square root of xp, at least 1.
    int lv() const;
    // 7 + lv.
    int maximumMember() const;
    // What has been delivered to the current order (0 without one).
    std::int64_t calcContribution() const;
    // No order is open at the time: the next one has not started yet, or there is none.
    bool isWaiting(std::int64_t now) const;
    bool isWaiting() const;

    // Ends the current order and opens the next: its key one more, starting an hour from now for a
    // day; the ended order joins the past orders and a complete one earns the guild its level in
    // experience (the level before the gain). Returns the new order; nothing without a current one.
    GuildOrderPtr rollOver(std::int64_t now);

    // The key after an order key: the key's leading number plus one, in decimal ("9" -> "10"); a key
    // that starts with no number counts as 0.
    static std::string nextOrderKey(const std::string& key);

private:
    std::string name_;
    std::string intro_;
    std::string creatorID_;
    MemberMap members_;
    int xp_ = 0;
    GuildOrderPtr currentOrder_;
    std::vector<GuildOrderPtr> pastOrders_;
    int rank_ = 0;
    std::string createdAt_;
    std::string updatedAt_;
    int memberCount_ = 0;
    std::unique_ptr<DataLogger> itemLogger_;
    int maxInvenQty_ = DEFAULT_MAX_INVEN_QTY;
};

using GuildPtr = std::shared_ptr<Guild>;

}  // namespace orvo
