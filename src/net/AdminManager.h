#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/NetCon.h"

namespace platform {
class HttpClient;
}

namespace orvo {

class AppSettings;
class Data;

// The administrator commands of the game server's "Admin" service, made from definition records:
// the map-preset editor creates preset rows with it, the move mode updates and deletes them.
// Commands go out only in developer runs, with the developer credential; in any other run each is
// refused here, without a request, through the caller's error function.
class AdminManager {
public:
    static constexpr const char* GATEWAY_PATH = "/0.1/Amfphp/";
    static constexpr const char* MAP_PRESETS = "mapPresets";
    static constexpr const char* CREATE_DATA = "Admin/createData";
    static constexpr const char* UPDATE_DATA = "Admin/updateData";
    static constexpr const char* DELETE_DATA = "Admin/deleteData";
    static constexpr const char* MOVE_MAP_TILES = "Admin/moveMapTiles";
    // The reason of a command refused because the run is not a developer run.
    static constexpr const char* DEVELOPER_RUN_ONLY = "developer run only";

    struct Config {
        std::string gatewayUrl;  // the game server's address followed by GATEWAY_PATH
        std::string credential;  // sent in the "Credentials" header; never written to any output
        bool developer = false;
    };
    using CompFunc = std::function<void()>;
    using ErrorFunc = NetCon::ErrorFunc;

    // Sets the remoting defaults: gateway, HTTP client and credential.
    AdminManager(std::shared_ptr<platform::HttpClient> http, Config config);

    // The one instance; made on first use from default settings (no developer run) unless installed.
    static AdminManager& current();
    static void install(std::unique_ptr<AdminManager> manager);
    static Config configFrom(const AppSettings& settings);
    // "mapPresets" for a MapPreset, else "".
    static std::string tableNameOf(const Data& data);

    // Sends the record's row; the answer's id becomes the record's id, then compFunc runs.
    void createAdminData(const std::shared_ptr<Data>& data, CompFunc compFunc = {}, ErrorFunc onError = {});
    void updateAdminData(const std::string& tableName, const Data& data, CompFunc compFunc = {}, ErrorFunc onError = {});
    void removeData(const Data& data, CompFunc compFunc = {}, ErrorFunc onError = {});
    // Moves the map presets at or past idx along dir ("x" or "y") by val cells.
    void moveMapTiles(CompFunc compFunc, int idx, const std::string& dir, int val, ErrorFunc onError = {});

    const Config& config() const { return config_; }

private:
    void send(const char* command, std::vector<nlohmann::json> args, NetCon::CompFunc onAnswer, ErrorFunc onError);
    static NetCon::CompFunc thenCall(CompFunc compFunc);

    std::shared_ptr<platform::HttpClient> http_;
    Config config_;
};

}  // namespace orvo
