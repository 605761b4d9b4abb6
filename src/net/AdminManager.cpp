/*
 * Wraps each administrator command as a remote call through NetCon. The public methods build the
 * argument list and an answer callback, and all of them pass through send, which is the one place
 * that checks for a developer run. NetCon's settings are shared by the whole program and are set
 * by the constructor, so making another manager replaces them.
 */
#include "net/AdminManager.h"

#include <utility>

#include "app/AppSettings.h"
#include "data/Data.h"
#include "data/RowValue.h"
#include "data/meta/MapPreset.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace orvo {
namespace {

std::unique_ptr<AdminManager>& currentSlot() {
    // Allocated once and never freed, so the slot stays usable while other static objects are
    // being destroyed at exit.
    static auto* slot = new std::unique_ptr<AdminManager>();
    return *slot;
}

}  // namespace

AdminManager::AdminManager(std::shared_ptr<platform::HttpClient> http, Config config)
    : http_(std::move(http)), config_(std::move(config)) {
    NetCon::setGatewayURL(config_.gatewayUrl);
    NetCon::setHttpClient(http_);
    NetCon::setCredential(config_.developer ? config_.credential : std::string());
}

AdminManager& AdminManager::current() {
    auto& slot = currentSlot();
    if (!slot) slot = std::make_unique<AdminManager>(std::make_shared<platform::HttpClient>(), configFrom(AppSettings()));
    return *slot;
}

// Destroys the manager held before, so references obtained from current() must not be kept across
// this call. Installing null makes the next current() build a default one.
void AdminManager::install(std::unique_ptr<AdminManager> manager) { currentSlot() = std::move(manager); }

AdminManager::Config AdminManager::configFrom(const AppSettings& settings) {
    // GATEWAY_PATH brings its own leading slash, so trailing ones are cut: a server ending in "//"
    // loses both and is joined with exactly one.
    std::string server = settings.gameServer;
    while (!server.empty() && server.back() == '/') server.pop_back();
    return Config{server + GATEWAY_PATH, settings.developerCredential, settings.developer};
}

std::string AdminManager::tableNameOf(const Data& data) {
    return dynamic_cast<const MapPreset*>(&data) != nullptr ? MAP_PRESETS : "";
}

NetCon::CompFunc AdminManager::thenCall(CompFunc compFunc) {
    return [compFunc = std::move(compFunc)](const nlohmann::json&) {
        if (compFunc) compFunc();
    };
}

void AdminManager::send(const char* command, std::vector<nlohmann::json> args, NetCon::CompFunc onAnswer,
                        ErrorFunc onError) {
    if (!config_.developer) {
        platform::logWarning(std::string("administrator command ") + command + " refused: " + DEVELOPER_RUN_ONLY);
        // The refusal is reported before send returns, so a caller's error function must be ready
        // to run during the call itself.
        if (onError) onError(NetCon::Failure{DEVELOPER_RUN_ONLY, nullptr});
        return;
    }
    NetCon::callAmf(std::move(onAnswer), command, std::move(args), std::move(onError));
}

void AdminManager::createAdminData(const std::shared_ptr<Data>& data, CompFunc compFunc, ErrorFunc onError) {
    // The record may be gone by the time the answer comes; then there is nothing to number.
    const std::weak_ptr<Data> record = data;
    auto onAnswer = [record, compFunc = std::move(compFunc)](const nlohmann::json& answer) {
        // An answer without an id leaves the record's id as it was, and compFunc still runs.
        if (auto created = record.lock(); created && answer.is_object() && answer.contains("id")) {
            created->setId(RowValue::intOf(answer["id"]));
        }
        if (compFunc) compFunc();
    };
    send(CREATE_DATA, {tableNameOf(*data), data->toJSON()}, std::move(onAnswer), std::move(onError));
}

void AdminManager::updateAdminData(const std::string& tableName, const Data& data, CompFunc compFunc, ErrorFunc onError) {
    send(UPDATE_DATA, {tableName, data.toJSON()}, thenCall(std::move(compFunc)), std::move(onError));
}

void AdminManager::removeData(const Data& data, CompFunc compFunc, ErrorFunc onError) {
    send(DELETE_DATA, {tableNameOf(data), data.id()}, thenCall(std::move(compFunc)), std::move(onError));
}

void AdminManager::moveMapTiles(CompFunc compFunc, int idx, const std::string& dir, int val, ErrorFunc onError) {
    send(MOVE_MAP_TILES, {idx, dir, val}, thenCall(std::move(compFunc)), std::move(onError));
}

}  // namespace orvo
