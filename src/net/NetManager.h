#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "helper/LifetimeToken.h"
#include "net/FirebaseManager.h"

namespace platform {
class HttpClient;
}

namespace orvo {

class AdverLog;
class AppSettings;
class Me;
class SellingLog;

// Every operation the game performs on the realtime database, the server time, and the
// single-writer stamp that keeps two devices from overwriting one player.
//
// Single writer: each start-up PATCHes the server time into the player's "startTime" and keeps the
// answer as this run's stamp. A remote save first reads "startTime"; it writes only while that
// still equals the stamp, and otherwise reports a duplicate (another device took the player over)
// and writes nothing. Remote saves of this client run one after another, so a second save never
// reads the stamp before the first one has renewed it.
class NetManager {
public:
    using Json = nlohmann::json;
    using Answer = std::function<void(const Json& answer)>;
    using Done = std::function<void()>;
    using Failure = FirebaseManager::Failure;
    using Seconds = std::function<void(std::int32_t serverSeconds)>;
    using BackupList = std::function<void(std::vector<Json> levelDatas)>;
    // Replaces the player's state from a saved game ("json" of the player record).
    using ResetWith = std::function<void(const Json& savedGame)>;

    // The error text of getPlayer when the database holds no saved game for that id.
    static constexpr const char* PLAYER_MISSING = "Player record not found";

    struct Config {
        FirebaseManager::Config database;
        std::string randomUserUrl;  // the random-user web service; empty: none configured
    };

    // Answers call back into this object: the HTTP client must not deliver any after it is gone,
    // so the game keeps both for the whole run and tests drop them together.
    NetManager(std::shared_ptr<platform::HttpClient> http, Config config);

    // The instance the game uses, made on first use from the run's settings (SuperManager) unless
    // one was installed.
    static NetManager& current();
    static void install(std::unique_ptr<NetManager> manager);
    static Config configFrom(const AppSettings& settings);

    // The HTTP client the main loop polls.
    platform::HttpClient& http() { return *http_; }
    // The same client for the other developer clients that share its polling.
    const std::shared_ptr<platform::HttpClient>& sharedHttp() const { return http_; }
    // The REST client itself, for conditional writes of the trade code.
    FirebaseManager& client() { return client_; }

    // Where "my id" comes from (objectId of the game's Me).
    void setMyIdSource(std::function<std::string()> source) { myId_ = std::move(source); }
    // Shown when the single-writer check refuses a save; the game opens its "duplicate" alert.
    void setDuplicateHandler(Done handler) { onDuplicate_ = std::move(handler); }
    const std::optional<std::string>& writerStamp() const { return startTime_; }

    void start() {}

    void createMe(Answer success, Failure error, const Json& savedGame);
    void getPlayer(Done success, Failure error, const std::string& playerId, ResetWith reset);
    void findServerTime(Seconds success, Failure error, const std::string& id);
    void save(Done success, Failure error, const std::string& id, const Json& savedGame);
    // param is the developer save {user, data}; the saved game is stored under "json" like every
    // other write of the record, so the remote save can be restored. Only the members it names
    // change; the rest of the record stays.
    void updateMe(Done success, Failure error, const std::string& id, const Json& param);
    // Replaces the whole record with param and a new stamp.
    void updatePlayer(Done success, Failure error, const std::string& id, const Json& param);
    void backup(Answer success, Failure error, const std::string& id, int lv, const Json& savedGame);
    void getBackupData(BackupList success, const std::string& id, Failure error = {});

    // ---- Stall listings: "/sellingLogs/<player id>/<listing key>" (paths of checked keys only) ----
    // The owner's whole folder {listing key: record}; null when the folder does not exist.
    void getUserSellingLogs(Answer success, Failure error, const std::string& id);
    // POST of the listing's record into the owner's folder; the answer's "name" is the new key.
    void createSellingLog(Answer success, Failure error, const std::string& playerKey, const SellingLog& listing);
    void getSellingLog(Answer success, Failure error, const std::string& playerKey, const std::string& key);
    // PUT of the listing's record under its owner and key.
    void updateSellingLog(Answer success, Failure error, const SellingLog& listing);
    void deleteSellingLog(Answer success, Failure error, const SellingLog& listing);

    // The conditional forms that trades use. A read answers with the node's ETag; a write goes out with
    // if-match and is refused (FirebaseManager::isPreconditionFailed, with the node's "current" value)
    // when the node changed since that tag was read.
    using Tagged = FirebaseManager::ConditionalSuccess;
    void getSellingLogWithETag(Tagged success, Failure error, const std::string& playerKey, const std::string& key);
    // PUT of the listing sold (qty 0) to buyerId.
    void sellSellingLog(Tagged success, Failure error, const SellingLog& listing, const std::string& buyerId,
                        const std::string& etag);
    void deleteSellingLogIfMatch(Tagged success, Failure error, const SellingLog& listing, const std::string& etag);

    // ---- Billboard adverts: "/adverLogs/<player id>" ----
    // Reads the whole folder; on an answer empties adverLogs of me and appends one advert per usable
    // child, then calls success with the raw answer. count limits nothing (the whole folder is read).
    void getAdverLogs(Answer success, Failure error, Me& me, int count = 40);
    // The player's own record, or null.
    void getMyAdverLog(Answer success, Failure error);
    // PUT of the player's advert with "sellings" made from me's listings when the request is built.
    void createAdverLog(Answer success, Failure error, const AdverLog& advert, const Me& me);
    // PATCH of the advert's members and "sellings" at the top of its record.
    void updateAdverLog(Answer success, Failure error, const AdverLog& advert, const Me& me);
    void deleteAdverLog(Answer success, Failure error, const std::string& key);
    // PATCH of one entry of an advert's sellings; success (when given) is called without arguments.
    void updateAdverLogSelling(Done success, Failure error, const std::string& advertKey,
                               const std::string& listingKey, const Json& param);
    void getAdverLogSellingWithETag(Tagged success, Failure error, const std::string& advertKey,
                                    const std::string& listingKey);
    void updateAdverLogSellingIfMatch(Tagged success, Failure error, const std::string& advertKey,
                                      const std::string& listingKey, const Json& param, const std::string& etag);

    // The player's id as the trade calls use it.
    std::string myId() const { return myId_ ? myId_() : std::string(); }

    void updateSocialKey(const std::string& socialKey, Answer success, Failure error);
    // The first element of the service's "results" array; null when the service fails.
    void findRandomPicURL(Answer compFunc);

private:
    struct RemoteSave {
        std::string id;
        std::string method;
        Json body;
        Done success;
        Failure error;
    };

    static Json serverTimestamp();
    // "/<folder>/<key>/<key>....json" with every key checked; nullopt (after refusing) when one is bad.
    std::optional<std::string> pathOf(const std::vector<std::string>& keys, const std::string& what,
                                      const Failure& error, bool slashBeforeSuffix = false) const;
    void call(Answer success, Failure error, const std::optional<std::string>& path, const std::string& method,
              std::optional<Json> body = std::nullopt);
    void callTagged(Tagged success, Failure error, const std::optional<std::string>& path, const std::string& method,
                    std::optional<Json> body, FirebaseManager::Conditional conditional);
    std::optional<std::string> listingPath(const SellingLog& listing, const std::string& what, const Failure& error) const;
    void takeStamp(const Json& answer);

    void queueSave(RemoteSave save);
    void startNextSave();
    void checkThenWrite(RemoteSave save);
    void finishSave();

    std::shared_ptr<platform::HttpClient> http_;
    FirebaseManager client_;
    std::string randomUserUrl_;
    std::function<std::string()> myId_;
    Done onDuplicate_;
    std::optional<std::string> startTime_;
    std::deque<RemoteSave> saves_;
    bool saving_ = false;
    // The HTTP client is shared and may outlive this manager (one replaced by another); the
    // answers it delivers afterwards do nothing.
    LifetimeToken lifetime_;
};

}  // namespace orvo
