#pragma once

#include "DbPath.h"
#include "NodeStore.h"
#include "PushKeyGenerator.h"
#include "Query.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace farmserver {

// The answer to one database request: status, canonical JSON body (none with 304 Not Modified)
// and, when asked for, the ETag.
struct DbAnswer {
    int status = 200;
    std::string body;
    std::string etag;
};

// The entity-tag headers of a request. A client naming a tag in a condition keeps tags, so a
// condition asks for the node's tag in the answer just as "X-Firebase-ETag: true" does.
struct TagHeaders {
    bool askedFor = false;                   // X-Firebase-ETag: true
    std::optional<std::string> ifMatch;      // a write is done only while the node has this tag
    std::optional<std::string> ifNoneMatch;  // a read answers 304 while the node has this tag

    bool wanted() const { return askedFor || ifMatch || ifNoneMatch; }
};

// The realtime JSON tree on top of the node store: reads, writes with their pruning and server
// values, push keys, queries and conditional writes. Refusals throw DbError.
class RealtimeDatabase {
public:
    explicit RealtimeDatabase(NodeStore& store) : store_(store) {}

    // Answers carry the node's tag, after the write for writes, whenever `tags` asks for it.
    DbAnswer get(const DbPath& path, const Query& query, const TagHeaders& tags);
    DbAnswer put(const DbPath& path, const std::string& body, const TagHeaders& tags);
    DbAnswer patch(const DbPath& path, const std::string& body, const TagHeaders& tags);
    // A push is never conditional; its tag is the one of the node pushed into.
    DbAnswer post(const DbPath& path, const std::string& body, const TagHeaders& tags);
    DbAnswer remove(const DbPath& path, const TagHeaders& tags);

private:
    // One change of a write, prepared before taking the writer lock: where (keys below the record
    // node /<folder>/<name>) and the value's canonical text ("null" deletes).
    struct Change {
        std::vector<std::string> keys;
        std::string text;
        bool isObject = false;
        std::vector<std::pair<std::string, std::string>> childTexts;  // a whole record's rows
        nlohmann::json value;  // stored form, only for changes deeper than a record's row
    };

    static Change makeChange(const DbPath& target, std::string text, bool isObject,
                             std::vector<std::pair<std::string, std::string>> childTexts);
    static void refuseWholeFolder(const DbPath& path);
    static void checkKeyDepth(std::size_t keyDepth, std::size_t keysLeft);
    static std::string recordText(const std::vector<StoredRow>& rows);
    // The text of the root (depth 0) or of one folder (depth 1) from all the rows under it.
    static std::string textAbove(const std::vector<StoredRow>& rows, std::size_t depth);
    static std::string textInChildRow(const std::optional<std::string>& rowText, const DbPath& path);
    static std::string currentText(NodeStore::Transaction& transaction, const DbPath& path);
    static void applyChange(NodeStore::Transaction& transaction, const DbPath& path, const Change& change);

    std::string readText(const DbPath& path);
    static DbAnswer shallow(const std::string& text);
    // Applies the changes to the record holding `path` (depth 2 or more) in one transaction;
    // answers 412 without writing when if-match names another tag.
    DbAnswer write(const DbPath& path, const std::vector<Change>& changes, const TagHeaders& tags, std::string answerBody);
    // The tag of the node at `path` as the transaction leaves it, when `tags` asks for it.
    static std::string tagAfterWrite(NodeStore::Transaction& transaction, const DbPath& path, const TagHeaders& tags);

    NodeStore& store_;
    PushKeyGenerator pushKeys_;
};

}  // namespace farmserver
