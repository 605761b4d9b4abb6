/*
 * Answers guild requests from JSON built on the spot, with no storage behind it. playersGuild()
 * lays out the one full record; getGuilds() and loadGuild() turn it into Guild objects, and
 * getGuilds() also alters a copy to make the second guild. The callbacks run before the call
 * returns, so a caller must be ready for its answer by then.
 */
#include "demo/DemoGuildStore.h"

#include <vector>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "log/guild/Guild.h"

namespace orvo {

namespace {
constexpr const char* kNeighbour = "-NmeadowFarm0000001";
constexpr const char* kRiverside = "-NriversideRanch002";
constexpr const char* kHillside = "-NhillsideOrchard03";
constexpr const char* kDawn = "-NdawnRanch00000004";
constexpr std::int64_t kOrderOpenFor = 3600;

std::int64_t now() { return SuperManager::ticker().currentTime(); }

// One entry of the member table. Without an asked item the quantity "q" is 0, with one it is 1, so
// the two cannot disagree.
nlohmann::json member(const std::string& asked = "", const std::string& helper = "") {
    return {{"c", 0}, {"r", 0}, {"d", asked}, {"q", asked.empty() ? 0 : 1}, {"h", helper}, {"s", 0}};
}
}  // namespace

// The member table is keyed by player ID, so playerID must differ from the three neighbours' IDs
// for the four entries to match memberCount. The order's times are reckoned from the now passed
// in, which keeps it open whenever the demo runs.
nlohmann::json DemoGuildStore::playersGuild(const std::string& playerID, std::int64_t now) {
    return {{"objectId", GUILD_ID},
            {"name", "햇살 농부들"},
            {"intro", "매일 함께 납품하는 이웃 농장 모임입니다."},
            {"creatorID", kNeighbour},
            {"xp", 20},
            {"rank", 2},
            {"createdAt", "2024-03-01T10:00:00.000Z"},
            {"updatedAt", "2024-03-05T08:30:00.000Z"},
            {"memberCount", 4},
            {"maxInvenQty", 30},
            {"member",
             {{playerID, member()},
              {kNeighbour, member("70_2")},
              {kRiverside, member("19_1", playerID)},
              {kHillside, member("70_24")}}},
            {"itemLog", {{"70_1", 12}, {"70_2", 4}, {"19_1", 2}}},
            {"currentOrder",
             {{"k", "5"},
              {"s", now - kOrderOpenFor},
              {"d", Guild::ORDER_DURATION},
              {"dk", "70_1"},
              {"q", 10},
              {"r", 1},
              {"g", {{{"k", "18_3"}, {"q", 10}}}},
              {"l", {{playerID, 3}, {kNeighbour, 4}, {kHillside, 1}}},
              {"c", 0.5}}},
            {"pastOrders", nlohmann::json::array()}};
}

// The paging arguments are ignored: each call hands out the same two guilds, the player's first.
void DemoGuildStore::getGuilds(int, int, GuildsFound onFound, Failed) {
    nlohmann::json other = playersGuild(kDawn, now());
    other["objectId"] = "g2";
    other["name"] = "새벽 목장 사람들";
    other["xp"] = 30;
    other["rank"] = 1;
    other["memberCount"] = 9;
    // This order is dated forward from now by NEXT_ORDER_DELAY, where the copied record had it an
    // hour back.
    other["currentOrder"]["s"] = now() + Guild::NEXT_ORDER_DELAY;
    onFound({Guild::create(playersGuild(playerID_, now())), Guild::create(other)});
}

void DemoGuildStore::createGuild(const std::shared_ptr<Guild>&, GuildCreated onCreated, Failed) {
    onCreated("g-created");
}

// The ID is not looked at, and the guild is built anew on each call, so changes made to one loaded
// earlier do not show in the next.
void DemoGuildStore::loadGuild(const std::string&, GuildFound onFound, Failed) {
    onFound(Guild::create(playersGuild(playerID_, now())));
}

void DemoGuildStore::saveGuild(const std::shared_ptr<Guild>&, Done onDone, Failed) { onDone(); }

void DemoGuildStore::deliver(const std::shared_ptr<Guild>&, const std::string&, const std::string&, int, Done onDone,
                             Failed) {
    onDone();
}

void DemoGuildStore::changeStorage(const std::shared_ptr<Guild>& guild, const std::string& itemKey, int signedQty,
                                   Done onDone, Failed) {
    // The sign is turned for the guild's log: a signedQty of 3 is booked as -3, and -3 as 3. This
    // comes before onDone, so the callback already sees the new quantity.
    guild->itemLogger().addDataQty(itemKey, -signedQty);
    onDone();
}

void DemoGuildStore::saveMember(const std::shared_ptr<Guild>&, const GuildMember&, Done onDone, Failed) { onDone(); }

}  // namespace orvo
