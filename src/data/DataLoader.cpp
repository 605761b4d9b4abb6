/*
 * Drives a chain of requests in which each answer starts the next: start clears the manager and
 * asks for the descriptors, onDataDefs queues the accepted tables, and loadNext and onTable
 * alternate until the queue is empty. Rows become keyed records held by both their DataDef and the
 * manager, and finish then links them and reports completion. A failed request or unreadable file
 * ends the run through fail, while a bad descriptor or row is merely left out.
 */
#include "data/DataLoader.h"

#include "data/RowValue.h"
#include "platform/core/Log.h"

namespace orvo {

namespace {

std::string rowIdText(const nlohmann::json& row) {
    // The key is tested first because operator[] on a const JSON object must not be used with a
    // missing key.
    if (!row.is_object() || !row.contains("id")) return "(none)";
    const nlohmann::json& id = row["id"];
    return id.is_string() ? id.get<std::string>() : id.dump();
}

}  // namespace

DataLoader::DataLoader(TableFetcher& fetcher, std::string base, DataManager& manager,
                       const DataClassRegistry& registry)
    : fetcher_(fetcher), base_(std::move(base)), manager_(manager), registry_(registry) {}

DataLoader::~DataLoader() = default;

void DataLoader::start(ProgressFunc progressFunc, CompFunc compFunc, ErrorFunc errorFunc) {
    // A new token orphans the answers of an earlier run.
    alive_ = std::make_shared<int>(0);
    progressFunc_ = std::move(progressFunc);
    compFunc_ = std::move(compFunc);
    errorFunc_ = std::move(errorFunc);
    queue_.clear();
    ratio_ = 0;
    failed_ = false;
    manager_.clear();
    request("dataDefs.json", [this](const std::string& body) { onDataDefs(body); });
}

void DataLoader::request(const std::string& file, std::function<void(const std::string&)> onBody) {
    // Held weakly, so that a waiting answer does not keep the token alive itself. The check has to
    // come before `this` is touched, as the loader may be gone by then.
    std::weak_ptr<int> alive = alive_;
    fetcher_.fetch(
        base_ + file,
        [alive, onBody = std::move(onBody)](const std::string& body) {
            if (!alive.expired()) onBody(body);
        },
        [this, alive](const std::string& message) {
            if (!alive.expired()) fail("definition request failed: " + message);
        });
}

void DataLoader::onDataDefs(const std::string& body) {
    // With exceptions turned off, malformed text gives a discarded value, which the array test
    // below rejects too.
    nlohmann::json descriptors = nlohmann::json::parse(body, nullptr, false);
    if (!descriptors.is_array()) {
        fail("dataDefs.json is not a JSON array");
        return;
    }
    for (const auto& descriptor : descriptors) registerDataDef(descriptor);
    loadNext();
}

void DataLoader::registerDataDef(const nlohmann::json& descriptor) {
    try {
        if (!descriptor.is_object()) throw RowValueError("", "the descriptor is not an object");
        // Tables need "ava" 1 in both modes; onlyAva relaxes the rule for rows alone.
        if (RowValue::toReal(descriptor, "ava") != 1.0) return;
        std::string tableName = RowValue::toText(descriptor, "tableName").value_or("");
        if (onlyAva && tableName == "localStrings") return;
        if (!onlyAva && tableName == "aLocalStrings") return;
        // The name becomes part of a request: a name that could leave the table folder is refused.
        if (!isPlainTableName(tableName)) throw RowValueError("tableName", "table name \"" + tableName + "\" is not plain");
        DataDefPtr def = DataDef::create(descriptor, registry_);
        // The definition keeps its class and id; only the requested file changes, for example to
        // "aLocalStrings_en".
        if (onlyAva && tableName == "aLocalStrings") def->setTableName(stringTableName());
        manager_.addDataDef(def);
        queue_.push_back(def);
    } catch (const RowValueError& error) {
        platform::logError("dataDefs.json: descriptor " + rowIdText(descriptor) + " skipped: " + error.what());
    }
}

void DataLoader::loadNext() {
    while (!queue_.empty()) {
        DataDefPtr def = queue_.back();
        queue_.pop_back();
        if (!def->cls()) {
            platform::logError("ERROR no class " + def->name() + " " + def->className());
            continue;
        }
        request(def->tableName() + ".json", [this, def](const std::string& body) { onTable(def, body); });
        return;
    }
    finish();
}

void DataLoader::onTable(const DataDefPtr& def, const std::string& body) {
    // Tables skipped for lack of a class count as done, since they have left the queue. With four
    // tables registered and three still queued the ratio is (4 - 3) / 4 = 0.25.
    double registered = static_cast<double>(manager_.dataDefs().size());
    ratio_ = (registered - static_cast<double>(queue_.size())) / registered;
    {
        // The inner block frees the parsed rows before the progress call and the next request.
        nlohmann::json rows = nlohmann::json::parse(body, nullptr, false);
        if (!rows.is_array()) {
            fail("table " + def->tableName() + " is not a JSON array");
            return;
        }
        for (const auto& row : rows) addRow(def, row);
    }
    if (progressFunc_) progressFunc_();
    if (ratio_ >= 1.0) {
        finish();
    } else {
        loadNext();
    }
}

void DataLoader::addRow(const DataDefPtr& def, const nlohmann::json& row) {
    try {
        if (!row.is_object()) throw RowValueError("", "the row is not an object");
        if (!isTaken(row)) return;
        DataPtr record = def->cls()->create(row);
        // The key needs the id read by create, and must be set before addData, which indexes the
        // record by it.
        record->setKey(Data::makeKey(def->id(), record->id()));
        def->add(record);
        manager_.addData(record);
    } catch (const std::exception& error) {
        platform::logError("table " + def->tableName() + ": row " + rowIdText(row) + " skipped: " + error.what());
    }
}

bool DataLoader::isTaken(const nlohmann::json& row) const {
    double ava = RowValue::toReal(row, "ava");
    // "ava" 0 is taken in editor mode only, 1 in both modes and 2 in neither.
    return onlyAva ? ava == 1.0 : ava <= 1.0;
}

std::string DataLoader::stringTableName() const {
    if (lang == "ko" || lang == "en" || lang == "ja") return "aLocalStrings_" + lang;
    platform::logWarning("unknown language \"" + lang + "\"; the Korean texts are loaded");
    return "aLocalStrings_ko";
}

bool DataLoader::isPlainTableName(const std::string& tableName) {
    if (tableName.empty()) return false;
    for (char c : tableName) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

void DataLoader::finish() {
    manager_.finishLoading(onlyAva);
    if (compFunc_) compFunc_();
}

void DataLoader::fail(const std::string& message) {
    failed_ = true;
    queue_.clear();
    platform::logError(message);
    if (errorFunc_) errorFunc_(message);
}

}  // namespace orvo
