#pragma once

#include "data/DataClassRegistry.h"
#include "data/DataDef.h"
#include "data/DataManager.h"
#include "data/TableFetcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

// Loads the definition tables into the DataManager: the descriptor file "dataDefs.json", then every
// registered table, one request at a time, the last descriptor of the file first. Then the linking
// and finishing steps run and compFunc is called.
//
// Bad input never stops the game silently: a descriptor naming no known class, a row that is no
// object or holds values of the wrong kind are reported with the table's name and the row's id and
// skipped; a failed or timed-out request and an answer that is no JSON array end the load through
// errorFunc, so that the caller can tell the player and start again.
class DataLoader {
public:
    using ProgressFunc = std::function<void()>;
    using CompFunc = std::function<void()>;
    using ErrorFunc = std::function<void(const std::string& message)>;

    // `base` is the JSON folder of the game server, ending in "/".
    DataLoader(TableFetcher& fetcher, std::string base, DataManager& manager, const DataClassRegistry& registry);
    ~DataLoader();
    DataLoader(const DataLoader&) = delete;
    DataLoader& operator=(const DataLoader&) = delete;

    // Game mode (on) loads only rows with "ava" 1 and the player's string table; editor mode (off)
    // also takes rows at or below 1 and the multi-language string table.
    bool onlyAva = true;
    // "ko", "en" or "ja": selects the string table. It comes from the player's saved setting, so
    // any other value is reported and read as "ko" rather than put into a request.
    std::string lang = "ko";

    // Load progress from 0 to 1, read by the caller at each progress call.
    double ratio() const { return ratio_; }
    bool failed() const { return failed_; }

    // Begins (or, after a failure, begins again from nothing) loading.
    void start(ProgressFunc progressFunc, CompFunc compFunc, ErrorFunc errorFunc = {});

private:
    void request(const std::string& file, std::function<void(const std::string&)> onBody);
    void onDataDefs(const std::string& body);
    void registerDataDef(const nlohmann::json& descriptor);
    void loadNext();
    void onTable(const DataDefPtr& def, const std::string& body);
    void addRow(const DataDefPtr& def, const nlohmann::json& row);
    bool isTaken(const nlohmann::json& row) const;
    std::string stringTableName() const;
    static bool isPlainTableName(const std::string& tableName);
    void finish();
    void fail(const std::string& message);

    TableFetcher& fetcher_;
    std::string base_;
    DataManager& manager_;
    const DataClassRegistry& registry_;
    ProgressFunc progressFunc_;
    CompFunc compFunc_;
    ErrorFunc errorFunc_;
    std::vector<DataDefPtr> queue_;
    double ratio_ = 0;
    bool failed_ = false;
    // Answers that arrive after the loader is gone find this expired and do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvo
