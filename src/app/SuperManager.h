#pragma once

namespace orvo {

class DataManager;
class LocalStoreManager;
class Ticker;

// The service locator: every long-lived manager of the game is reached here. Each one is made on
// first use and lives until the process ends. The header only names the managers, so including
// it pulls in none of them and no include cycle can form.
//
// Adding a manager: declare the class above, add its accessor here, and add its slot and a
// one-line accessor in SuperManager.cpp.
class SuperManager {
public:
    SuperManager() = delete;

    static Ticker& ticker();
    // The definition registry; records reach the same one through DataManager::current().
    static DataManager& dataManager();
    // The local store "orvo", opened on first use.
    static LocalStoreManager& localStoreManager();

    // Drops every manager so the next use makes a fresh one. Only tests call this: in the game the
    // managers must outlive everything that holds on to them.
    static void resetForTests();
};

}  // namespace orvo
