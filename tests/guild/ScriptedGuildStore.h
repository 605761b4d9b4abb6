#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "log/guild/Guild.h"
#include "log/guild/GuildMember.h"
#include "log/guild/GuildStore.h"

namespace orvo::test {

// A guild store whose answers the test gives: each call is kept with what it was handed, and waits
// until the test lets it succeed or fail, in any order and at any time (also after the window that
// asked has gone). Successes carry what the test scripted: the guilds to list, the guild to load,
// the id of a new guild; a storage change is applied to the guild as a store would.
class ScriptedGuildStore : public GuildStore {
public:
    struct Call {
        std::string kind;
        nlohmann::json handed;
        std::function<void()> succeed;
        std::function<void(const std::string&)> fail;
    };

    void getGuilds(int skip, int limit, GuildsFound onFound, Failed onError) override {
        record("getGuilds", {{"skip", skip}, {"limit", limit}}, [this, onFound] {
            std::vector<std::shared_ptr<Guild>> guilds;
            for (const auto& saved : guildsToList) guilds.push_back(Guild::create(saved));
            onFound(guilds);
        }, onError);
    }
    void createGuild(const std::shared_ptr<Guild>& guild, GuildCreated onCreated, Failed onError) override {
        record("createGuild", guild->toJSON(), [this, onCreated] { onCreated(newGuildID); }, onError);
    }
    void loadGuild(const std::string& guildID, GuildFound onFound, Failed onError) override {
        record("loadGuild", guildID, [this, onFound] { onFound(guildToLoad.is_null() ? nullptr : Guild::create(guildToLoad)); },
               onError);
    }
    void saveGuild(const std::shared_ptr<Guild>& guild, Done onDone, Failed onError) override {
        record("saveGuild", guild->toJSON(), onDone, onError);
    }
    void deliver(const std::shared_ptr<Guild>&, const std::string& orderKey, const std::string& playerID, int qty, Done onDone,
                 Failed onError) override {
        record("deliver", {{"order", orderKey}, {"player", playerID}, {"qty", qty}}, onDone, onError);
    }
    void changeStorage(const std::shared_ptr<Guild>& guild, const std::string& itemKey, int signedQty, Done onDone, Failed onError) override {
        record("changeStorage", {{"item", itemKey}, {"qty", signedQty}}, [guild, itemKey, signedQty, onDone] {
            guild->itemLogger().addDataQty(itemKey, -signedQty);
            onDone();
        }, onError);
    }
    void saveMember(const std::shared_ptr<Guild>&, const GuildMember& member, Done onDone, Failed onError) override {
        nlohmann::json handed = member.toJSON();
        handed["id"] = member.playerID();
        record("saveMember", handed, onDone, onError);
    }

    // The calls not answered yet, oldest first.
    const std::deque<Call>& waiting() const { return waiting_; }
    std::size_t callCount(const std::string& kind) const {
        std::size_t count = 0;
        for (const auto& call : all_)
            if (call.kind == kind) ++count;
        return count;
    }
    const std::vector<Call>& calls() const { return all_; }
    // Answers the oldest waiting call.
    void succeed() { take().succeed(); }
    void fail(const std::string& error = "refused") { take().fail(error); }
    // Answers every waiting call with success, also those that the answers make.
    void succeedAll() {
        while (!waiting_.empty()) succeed();
    }

    std::vector<nlohmann::json> guildsToList;
    nlohmann::json guildToLoad;
    std::string newGuildID = "g-new";

private:
    void record(const std::string& kind, nlohmann::json handed, std::function<void()> succeed, Failed fail) {
        Call call{kind, std::move(handed), std::move(succeed), [fail](const std::string& error) {
                      if (fail) fail(error);
                  }};
        all_.push_back({call.kind, call.handed, {}, {}});
        waiting_.push_back(std::move(call));
    }
    Call take() {
        if (waiting_.empty()) throw std::logic_error("no guild store call is waiting");
        Call call = std::move(waiting_.front());
        waiting_.pop_front();
        return call;
    }

    std::deque<Call> waiting_;
    std::vector<Call> all_;
};

}  // namespace orvo::test
