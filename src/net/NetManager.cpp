/*
 * Turns requests about players, backups, sale listings and adverts into REST calls on the
 * database: a method builds the path, picks the verb and body, and hands them to client_. Saves
 * from save() and updateMe() take a longer way, through a queue that handles one at a time and
 * writes only while the startTime stored in the database equals the one this run last received.
 * That stamp is shared state, set by findServerTime(), updatePlayer() and finished saves, so one
 * of the first two has to succeed before a save can pass. The tagged methods guard single records
 * by ETag instead: read first, then write with the tag that came back.
 */
#include "net/NetManager.h"

#include <cmath>
#include <utility>

#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "log/AdverLog.h"
#include "log/Me.h"
#include "log/SellingLog.h"
#include "net/DatabaseKey.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace orvo {
namespace {

// The slot is never deleted, so the manager in it is not destroyed by static destruction at exit.
std::unique_ptr<NetManager>& currentSlot() {
    static auto* slot = new std::unique_ptr<NetManager>();
    return *slot;
}

// The stamp as decimal text of whole milliseconds, whatever number form the answer used, so the
// check compares the same text the write produced. Empty for anything that is no number.
std::string stampText(const nlohmann::json& value) {
    // The number 1700000000123 and the float 1700000000123.0 both give "1700000000123". Dumping
    // the float directly would keep its fraction, and the comparison in checkThenWrite() would
    // fail for an unchanged record.
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float() && std::isfinite(value.get<double>())) {
        return std::to_string(static_cast<long long>(value.get<double>()));
    }
    return {};
}

}  // namespace

NetManager::NetManager(std::shared_ptr<platform::HttpClient> http, Config config)
    : http_(std::move(http)), client_(http_, std::move(config.database)), randomUserUrl_(std::move(config.randomUserUrl)) {}

// Made on first use from the settings as they are then, unless install() has supplied one; later
// changes to the settings do not reach it.
NetManager& NetManager::current() {
    auto& slot = currentSlot();
    if (!slot) {
        slot = std::make_unique<NetManager>(std::make_shared<platform::HttpClient>(),
                                            configFrom(SuperManager::appSettings()));
    }
    return *slot;
}

// The previous manager is destroyed here, so references obtained from current() earlier must not
// be used afterwards. Installing null makes the next current() build a new one.
void NetManager::install(std::unique_ptr<NetManager> manager) { currentSlot() = std::move(manager); }

NetManager::Config NetManager::configFrom(const AppSettings& settings) {
    Config config;
    config.database.baseUrl = settings.database;
    config.database.secret = settings.databaseSecret;
    config.database.verbose = settings.developer;
    const auto randomUser = settings.fileValues.find("randomUserUrl");
    // A missing or non-text entry leaves the Config's own value in place.
    if (randomUser != settings.fileValues.end() && randomUser->is_string()) config.randomUserUrl = *randomUser;
    return config;
}

// The database replaces this placeholder with its own clock in milliseconds, so stamps from
// different devices are comparable whatever their clocks say.
NetManager::Json NetManager::serverTimestamp() { return Json{{".sv", "timestamp"}}; }

// Joins the encoded keys: "players" and "ab" give "/players/ab.json", or "/players/ab/.json" with
// slashBeforeSuffix. At the first unusable key the error function goes to refuse() and the result
// is nullopt, so a caller that gets nullopt just stops and reports nothing itself.
std::optional<std::string> NetManager::pathOf(const std::vector<std::string>& keys, const std::string& what,
                                              const Failure& error, bool slashBeforeSuffix) const {
    std::string path;
    for (const auto& key : keys) {
        if (const std::string problem = DatabaseKey::problem(key); !problem.empty()) {
            FirebaseManager::refuse(error, what, problem);
            return std::nullopt;
        }
        path.append("/").append(DatabaseKey::encode(key));
    }
    path.append(slashBeforeSuffix ? "/.json" : ".json");
    return path;
}

void NetManager::call(Answer success, Failure error, const std::optional<std::string>& path, const std::string& method,
                      std::optional<Json> body) {
    // pathOf() has already dealt with the refusal.
    if (!path) return;
    client_.callREST(std::move(success), std::move(error), *path, method, std::move(body));
}

// An answer without a usable startTime leaves the earlier stamp standing.
void NetManager::takeStamp(const Json& answer) {
    if (!answer.is_object()) return;
    const auto stamp = answer.find("startTime");
    if (stamp == answer.end()) return;
    if (std::string text = stampText(*stamp); !text.empty()) startTime_ = std::move(text);
}

// POST lets the database choose the new player's key. The stamp in this write is not taken into
// startTime_.
void NetManager::createMe(Answer success, Failure error, const Json& savedGame) {
    call(std::move(success), std::move(error), "/players.json", "POST",
         Json{{"json", savedGame}, {"startTime", serverTimestamp()}});
}

void NetManager::getPlayer(Done success, Failure error, const std::string& playerId, ResetWith reset) {
    const auto path = pathOf({"players", playerId}, "getPlayer", error);
    // error is copied into the answer's handler because the request itself needs it too, for
    // failures of the call.
    auto restore = [success = std::move(success), error, reset = std::move(reset)](const Json& answer) {
        const bool hasSavedGame = answer.is_object() && answer.contains("json") && answer["json"].is_object();
        // An answer of null, as for an unknown player, and a record whose "json" is not an object
        // both count as missing.
        if (!hasSavedGame) {
            platform::logWarning("getPlayer: the database holds no saved game for this player");
            if (error) error(Json{{"error", PLAYER_MISSING}});
            return;
        }
        // The game is restored before success runs, so success may rely on it. The record's
        // startTime is not adopted here; findServerTime() does that.
        if (reset) reset(answer["json"]);
        if (success) success();
    };
    call(std::move(restore), std::move(error), path, "GET");
}

// Gets the server's time by writing it: the PATCH stamps the player's record and the answer
// carries the resulting value. This also claims the record for this run, since another device
// still holding the older stamp fails its next check.
void NetManager::findServerTime(Seconds success, Failure error, const std::string& id) {
    const auto path = pathOf({"players", id}, "findServerTime", error);
    // Guarded by lifetime_ because it captures this; handlers that do not, such as the one in
    // getPlayer(), go without.
    auto onAnswer = lifetime_.guard([this, success = std::move(success), error](const Json& answer) {
        const std::string stamp = answer.is_object() && answer.contains("startTime") ? stampText(answer["startTime"]) : "";
        if (stamp.empty()) {
            platform::logWarning("findServerTime: the answer carries no server time");
            if (error) error(Json{{"error", "answer without startTime"}});
            return;
        }
        startTime_ = stamp;
        // Callers get whole seconds while the stamp keeps its milliseconds: "1700000000123" is
        // handed on as 1700000000.
        if (success) success(static_cast<std::int32_t>(std::stoll(stamp) / 1000));
    });
    call(std::move(onAnswer), std::move(error), path, FirebaseManager::PATCH, Json{{"startTime", serverTimestamp()}});
}

void NetManager::save(Done success, Failure error, const std::string& id, const Json& savedGame) {
    // The path is built only to test the id. Refusing a bad one before it is queued is what lets
    // checkThenWrite() dereference its paths unchecked.
    if (!pathOf({"players", id}, "save", error)) return;
    queueSave({id, FirebaseManager::PATCH, Json{{"json", savedGame}, {"startTime", serverTimestamp()}},
               std::move(success), std::move(error)});
}

void NetManager::updateMe(Done success, Failure error, const std::string& id, const Json& param) {
    if (!pathOf({"players", id}, "updateMe", error)) return;
    // A param that is no object is treated as empty, so the write then carries just the new stamp.
    Json body = param.is_object() ? param : Json::object();
    // {"data": G} is sent as {"json": G}. When "json" is present as well, both are sent as given.
    if (body.contains("data") && !body.contains("json")) {
        body["json"] = std::move(body["data"]);
        body.erase("data");
    }
    body["startTime"] = serverTimestamp();
    // A PATCH: the record's other members (a Facebook login's social key among them) stay.
    queueSave({id, FirebaseManager::PATCH, std::move(body), std::move(success), std::move(error)});
}

// Bypasses the queue and the stamp check, and PUT replaces the whole record, so members absent
// from param are lost.
void NetManager::updatePlayer(Done success, Failure error, const std::string& id, const Json& param) {
    Json body = param.is_object() ? param : Json::object();
    body["startTime"] = serverTimestamp();
    auto onAnswer = lifetime_.guard([this, success = std::move(success)](const Json& answer) {
        // Taken before success runs, so a save started from there is checked against the new
        // stamp.
        takeStamp(answer);
        if (success) success();
    });
    const auto path = pathOf({"players", id}, "updatePlayer", error);
    call(std::move(onAnswer), std::move(error), path, "PUT", std::move(body));
}

void NetManager::queueSave(RemoteSave save) {
    saves_.push_back(std::move(save));
    // Saves must not overlap. Two checked side by side would expect the same stamp, and once the
    // first had written a new one, the second could be taken for another device's conflict.
    if (!saving_) startNextSave();
}

void NetManager::startNextSave() {
    if (saves_.empty()) {
        saving_ = false;
        return;
    }
    saving_ = true;
    // Moved out before pop_front(), which destroys the queue's element.
    RemoteSave next = std::move(saves_.front());
    saves_.pop_front();
    checkThenWrite(std::move(next));
}

// Each ending of checkThenWrite() has to come here once; otherwise saving_ stays true and later
// saves wait for good. It comes after the caller's functions, so a save queued by one of them is
// only appended and then started from here.
void NetManager::finishSave() { startNextSave(); }

// Reads the stored stamp, compares it and only then writes the record. The paths and the failure
// handler are made first because the save is moved into the stamp's handler below.
void NetManager::checkThenWrite(RemoteSave save) {
    const std::string stampPath = *pathOf({"players", save.id, "startTime"}, "save", save.error);
    const std::string recordPath = *pathOf({"players", save.id}, "save", save.error);
    // Serves both requests, so a failed check and a failed write each report to the caller and let
    // the queue go on.
    auto failed = lifetime_.guard([this, error = save.error](const Json& answer) {
        if (error) error(answer);
        finishSave();
    });
    // Mutable because it moves the save's success function and body out, so it can serve one
    // answer only.
    auto onStamp = lifetime_.guard([this, save = std::move(save), recordPath, failed](const Json& answer) mutable {
        // With "1700000000123" held, a stored 1700000000123 lets the write go ahead and
        // 1700000005000 refuses it, as does having no stamp yet. A refusal calls onDuplicate_
        // alone: neither the save's success nor its error function runs.
        if (!startTime_ || stampText(answer) != *startTime_) {
            platform::logWarning("remote save refused: another device has written this player since (duplicate)");
            if (onDuplicate_) onDuplicate_();
            finishSave();
            return;
        }
        auto written = lifetime_.guard([this, success = std::move(save.success)](const Json& writeAnswer) {
            // The write changed the stored stamp; without adopting it, the next queued save would
            // be refused as a duplicate of this one.
            takeStamp(writeAnswer);
            if (success) success();
            finishSave();
        });
        client_.callREST(std::move(written), failed, recordPath, save.method, std::move(save.body));
    });
    client_.callREST(std::move(onStamp), failed, stampPath, "GET");
}

void NetManager::backup(Answer success, Failure error, const std::string& id, int lv, const Json& savedGame) {
    // Level 12 goes to "lv12" under the player's id, and PUT overwrites an earlier backup of that
    // level. error is copied, not moved, here and in the similar calls below: arguments have no
    // fixed order of evaluation, and pathOf() needs it in the same expression.
    call(std::move(success), error, pathOf({"backup", id, "lv" + std::to_string(lv)}, "backup", error), "PUT", savedGame);
}

void NetManager::getBackupData(BackupList success, const std::string& id, Failure error) {
    auto onAnswer = [success = std::move(success)](const Json& answer) {
        std::vector<Json> levelDatas;
        if (answer.is_object()) {
            // The "lv" handed on is the whole key, "lv3" and not 3, and entries come in text
            // order, so "lv10" precedes "lv2". An answer that is no object gives an empty list,
            // which is still a success.
            for (const auto& [lv, savedGame] : answer.items()) levelDatas.push_back(Json{{"lv", lv}, {"json", savedGame}});
        }
        if (success) success(std::move(levelDatas));
    };
    call(std::move(onAnswer), error, pathOf({"backup", id}, "getBackupData", error), "GET");
}

std::optional<std::string> NetManager::listingPath(const SellingLog& listing, const std::string& what,
                                                   const Failure& error) const {
    return pathOf({"sellingLogs", listing.playerKey(), listing.key()}, what, error);
}

void NetManager::callTagged(Tagged success, Failure error, const std::optional<std::string>& path,
                            const std::string& method, std::optional<Json> body,
                            FirebaseManager::Conditional conditional) {
    if (!path) return;
    client_.callConditional(std::move(success), std::move(error), *path, method, std::move(body),
                            std::move(conditional));
}

void NetManager::getUserSellingLogs(Answer success, Failure error, const std::string& id) {
    call(std::move(success), error, pathOf({"sellingLogs", id}, "getUserSellingLogs", error), "GET");
}

// The path ends at the player's folder, since POST makes the database choose the listing's key.
void NetManager::createSellingLog(Answer success, Failure error, const std::string& playerKey,
                                  const SellingLog& listing) {
    call(std::move(success), error, pathOf({"sellingLogs", playerKey}, "createSellingLog", error), "POST",
         listing.toJSON());
}

void NetManager::getSellingLog(Answer success, Failure error, const std::string& playerKey, const std::string& key) {
    call(std::move(success), error, pathOf({"sellingLogs", playerKey, key}, "getSellingLog", error), "GET");
}

// Replaces the whole listing whatever is stored by then; the variants that take an ETag write only
// over the state the caller has read.
void NetManager::updateSellingLog(Answer success, Failure error, const SellingLog& listing) {
    call(std::move(success), error, listingPath(listing, "updateSellingLog", error), "PUT", listing.toJSON());
}

void NetManager::deleteSellingLog(Answer success, Failure error, const SellingLog& listing) {
    call(std::move(success), error, listingPath(listing, "deleteSellingLog", error), "DELETE");
}

// Comes before sellSellingLog() or deleteSellingLogIfMatch(), which need the ETag it delivers.
void NetManager::getSellingLogWithETag(Tagged success, Failure error, const std::string& playerKey,
                                       const std::string& key) {
    callTagged(std::move(success), error, pathOf({"sellingLogs", playerKey, key}, "getSellingLog", error), "GET",
               std::nullopt, {.requestETag = true, .ifMatch = std::nullopt});
}

void NetManager::sellSellingLog(Tagged success, Failure error, const SellingLog& listing, const std::string& buyerId,
                                const std::string& etag) {
    // The buyer's id goes into the body and not the path, so pathOf() would not test it.
    if (const std::string problem = DatabaseKey::problem(buyerId); !problem.empty()) {
        FirebaseManager::refuse(error, "sellSellingLog", problem);
        return;
    }
    // Of two buyers who read the same ETag, only the first write matches; the second finds the
    // listing changed and is turned down.
    callTagged(std::move(success), error, listingPath(listing, "sellSellingLog", error), "PUT",
               listing.soldJSON(buyerId), {.requestETag = true, .ifMatch = etag});
}

void NetManager::deleteSellingLogIfMatch(Tagged success, Failure error, const SellingLog& listing,
                                         const std::string& etag) {
    callTagged(std::move(success), error, listingPath(listing, "deleteSellingLog", error), "DELETE", std::nullopt,
               {.requestETag = true, .ifMatch = etag});
}

void NetManager::getAdverLogs(Answer success, Failure error, Me& me, int /*count: the whole folder is read*/) {
    // Held weakly because the list may be gone when the answer comes; success then still gets the
    // raw answer. The list is emptied only once an answer is there, so a failed request leaves the
    // old adverts in place.
    auto fill = [into = std::weak_ptr<AdverLogList>(me.sharedAdverLogs()), success = std::move(success)](
                    const Json& answer) {
        if (auto adverLogs = into.lock()) {
            adverLogs->clear();
            if (answer.is_object()) {
                adverLogs->reserve(answer.size());
                for (const auto& [key, record] : answer.items()) {
                    // An advert's key later becomes part of a path, in updateAdverLog() for one,
                    // so a record whose key could not be used there is skipped and the rest are
                    // kept.
                    if (const std::string problem = DatabaseKey::problem(key); !problem.empty()) {
                        platform::logWarning("advert " + DatabaseKey::printable(key) + " is left out: " + problem);
                        continue;
                    }
                    adverLogs->push_back(AdverLog::fromRecord(key, record));
                }
            }
        }
        if (success) success(answer);
    };
    call(std::move(fill), std::move(error), "/adverLogs.json", "GET");
}

void NetManager::getMyAdverLog(Answer success, Failure error) {
    call(std::move(success), error, pathOf({"adverLogs", myId()}, "getMyAdverLog", error, true), "GET");
}

// Stored under the player's own id and not the advert's key, so a player has one advert and
// creating it again replaces it.
void NetManager::createAdverLog(Answer success, Failure error, const AdverLog& advert, const Me& me) {
    Json body = advert.toJSON();
    body["sellings"] = me.makeSellingObjs();
    call(std::move(success), error, pathOf({"adverLogs", myId()}, "createAdverLog", error, true), "PUT",
         std::move(body));
}

// PATCH keeps members of the record that the body does not name, but "sellings" is named and so is
// replaced as a whole.
void NetManager::updateAdverLog(Answer success, Failure error, const AdverLog& advert, const Me& me) {
    Json body = advert.toJSON();
    body["sellings"] = me.makeSellingObjs();
    call(std::move(success), error, pathOf({"adverLogs", advert.key()}, "updateAdverLog", error),
         FirebaseManager::PATCH, std::move(body));
}

void NetManager::updateAdverLogSelling(Done success, Failure error, const std::string& advertKey,
                                       const std::string& listingKey, const Json& param) {
    auto onAnswer = [success = std::move(success)](const Json&) {
        if (success) success();
    };
    call(std::move(onAnswer), error,
         pathOf({"adverLogs", advertKey, "sellings", listingKey}, "updateAdverLogSelling", error),
         FirebaseManager::PATCH, param);
}

// The tag covers this one entry of the advert's sellings, so changes to its other entries do not
// affect it.
void NetManager::getAdverLogSellingWithETag(Tagged success, Failure error, const std::string& advertKey,
                                            const std::string& listingKey) {
    callTagged(std::move(success), error,
               pathOf({"adverLogs", advertKey, "sellings", listingKey}, "getAdverLogSelling", error), "GET",
               std::nullopt, {.requestETag = true, .ifMatch = std::nullopt});
}

void NetManager::updateAdverLogSellingIfMatch(Tagged success, Failure error, const std::string& advertKey,
                                              const std::string& listingKey, const Json& param,
                                              const std::string& etag) {
    callTagged(std::move(success), error,
               pathOf({"adverLogs", advertKey, "sellings", listingKey}, "updateAdverLogSelling", error),
               FirebaseManager::PATCH, param, {.requestETag = true, .ifMatch = etag});
}

void NetManager::deleteAdverLog(Answer success, Failure error, const std::string& key) {
    call(std::move(success), error, pathOf({"adverLogs", key}, "deleteAdverLog", error), "DELETE");
}

void NetManager::updateSocialKey(const std::string& socialKey, Answer success, Failure error) {
    call(std::move(success), error, pathOf({"players", myId()}, "updateSocialKey", error), "POST",
         Json{{"socialKey", socialKey}});
}

// There is no error function: compFunc gets null when no service is configured, the request fails
// or the answer is unusable, and otherwise the first entry of "results" as an object, not a bare
// URL.
void NetManager::findRandomPicURL(Answer compFunc) {
    if (randomUserUrl_.empty()) {
        platform::logWarning("findRandomPicURL: no random-user service is configured");
        if (compFunc) compFunc(nullptr);
        return;
    }
    platform::HttpRequest request;
    request.url = randomUserUrl_;
    auto onResponse = [compFunc](const platform::HttpResponse& response) {
        // With exceptions off, malformed text gives a discarded value, which is no object and so
        // fails the test below.
        const Json answer = Json::parse(response.body, nullptr, false);
        const bool usable = answer.is_object() && answer.contains("results") && answer["results"].is_array() &&
                            !answer["results"].empty();
        if (!usable) platform::logWarning("findRandomPicURL: the service's answer has no results");
        if (compFunc) compFunc(usable ? answer["results"][0] : Json());
    };
    auto onIoError = [compFunc](const std::string& message) {
        platform::logWarning("findRandomPicURL failed: " + message);
        if (compFunc) compFunc(nullptr);
    };
    http_->send(std::move(request), std::move(onResponse), std::move(onIoError));
}

}  // namespace orvo
