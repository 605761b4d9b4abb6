#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class Guild;
class GuildMember;

// Where guilds would be kept and shared between their members. The game installs none: guilds live
// only in the windows that hold them, and every window that would hand a change to a store checks
// installed() first and, finding none, leaves the answer's handling idle. Each call answers once,
// through one of its two functions, at any later time; the windows guard what they hand over, so
// an answer that comes after the window has gone touches nothing of it. The store may keep the
// guild it is handed until it answers.
class GuildStore {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(const std::string& error)>;
    using GuildsFound = std::function<void(std::vector<std::shared_ptr<Guild>> guilds)>;
    using GuildFound = std::function<void(std::shared_ptr<Guild> guild)>;
    using GuildCreated = std::function<void(const std::string& guildID)>;

    virtual ~GuildStore() = default;

    // At most limit guilds after the first skip, each with its id, rank, dates and member count.
    virtual void getGuilds(int skip, int limit, GuildsFound onFound, Failed onError) = 0;
    // Keeps a newly founded guild; the answer names the id the store gave it.
    virtual void createGuild(const std::shared_ptr<Guild>& guild, GuildCreated onCreated, Failed onError) = 0;
    // The guild of that id.
    virtual void loadGuild(const std::string& guildID, GuildFound onFound, Failed onError) = 0;
    // A guild changed as a whole: its members after a join or a leave, its orders after a rollover.
    virtual void saveGuild(const std::shared_ptr<Guild>& guild, Done onDone, Failed onError) = 0;
    // A member's delivery to the guild's current order.
    virtual void deliver(const std::shared_ptr<Guild>& guild, const std::string& orderKey, const std::string& playerID, int qty,
                         Done onDone, Failed onError) = 0;
    // A change of the guild's storage, signed from the player's side: negative puts goods in,
    // positive takes them out. The store applies it to the guild's storage before it answers; an
    // error says the storage lacks the goods.
    virtual void changeStorage(const std::shared_ptr<Guild>& guild, const std::string& itemKey, int signedQty, Done onDone,
                               Failed onError) = 0;
    // One member's help request as it now stands.
    virtual void saveMember(const std::shared_ptr<Guild>& guild, const GuildMember& member, Done onDone, Failed onError) = 0;

    // The store the windows use; null while none is installed, which is always so in the game.
    static GuildStore* installed();
    // Hands a store over (null takes it away again).
    static void install(std::shared_ptr<GuildStore> store);
};

}  // namespace orvo
