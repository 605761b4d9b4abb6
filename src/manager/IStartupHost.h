#pragma once

#include <string>

namespace orvo {

class LocalStoreManager;
class LogManager;
class Me;
class NetManager;
class TableFetcher;
class WindowManager;

// What the start-up queue and its screens need of the game manager, which implements it (tests give
// a small one of their own). Everything handed out here lives for the whole run, or at least until
// start-up has finished. The root, the window layer and the scheduler come from the game frame.
class IStartupHost {
public:
    virtual ~IStartupHost() = default;

    // The local player: its id tells a new player (empty) from a returning one.
    virtual Me& localPlayer() = 0;
    // The language of the game setting: "ko", "en" or "ja".
    virtual std::string language() const = 0;
    // The game server's base address, without a trailing slash; its JSON folder holds the tables.
    virtual std::string gameServer() const = 0;

    virtual WindowManager& windowManager() = 0;
    virtual LocalStoreManager& localStore() = 0;
    virtual NetManager& netManager() = 0;
    // The restore queue of the saved game.
    virtual LogManager& logManager() = 0;
    // Fetches the definition tables from the game server.
    virtual TableFetcher& tableFetcher() = 0;
};

}  // namespace orvo
