#pragma once

#include <filesystem>
#include <string>

#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "tests/support/StoredTableFetcher.h"

namespace orvo {

// Loads the stored definition tables of a fixture folder into an emptied registry, as start-up
// loads them from the game server. Returns the loader's error, or "" once every table is in.
inline std::string loadStoredTables(const std::filesystem::path& folder,
                                    DataManager& registry = DataManager::current()) {
    registry.clear();
    StoredTableFetcher tables(folder);
    DataLoader loader(tables, "http://game.test/0.1/json/", registry, DataClassRegistry::standard());
    bool completed = false;
    std::string error;
    loader.start({}, [&] { completed = true; }, [&](const std::string& message) { error = message; });
    tables.deliverAll();
    if (completed) return {};
    return error.empty() ? std::string("the tables never finished loading") : error;
}

}  // namespace orvo
