#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "log/guild/GuildStore.h"

namespace orvo {

// The guild demo's store: it knows the demo player's guild and one other, answers every call at
// once with success, and applies storage changes to the guild it is handed, so the guild screens
// can be pictured as a store would fill them.
class DemoGuildStore : public GuildStore {
public:
    // The guild of the demo farm's saved game.
    static constexpr const char* GUILD_ID = "g1";

    // The player's guild, its order open for a day from an hour ago, as the store would hand it out.
    static nlohmann::json playersGuild(const std::string& playerID, std::int64_t now);

    explicit DemoGuildStore(std::string playerID) : playerID_(std::move(playerID)) {}

    void getGuilds(int skip, int limit, GuildsFound onFound, Failed onError) override;
    void createGuild(const std::shared_ptr<Guild>& guild, GuildCreated onCreated, Failed onError) override;
    void loadGuild(const std::string& guildID, GuildFound onFound, Failed onError) override;
    void saveGuild(const std::shared_ptr<Guild>& guild, Done onDone, Failed onError) override;
    void deliver(const std::shared_ptr<Guild>& guild, const std::string& orderKey, const std::string& playerID, int qty,
                 Done onDone, Failed onError) override;
    void changeStorage(const std::shared_ptr<Guild>& guild, const std::string& itemKey, int signedQty, Done onDone,
                       Failed onError) override;
    void saveMember(const std::shared_ptr<Guild>& guild, const GuildMember& member, Done onDone,
                    Failed onError) override;

private:
    std::string playerID_;
};

}  // namespace orvo
