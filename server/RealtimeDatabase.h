#pragma once

#include "DbPath.h"
#include "NodeStore.h"
#include "PushKeyGenerator.h"
#include "Query.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace farmserver {

// The answer to one database request: status, canonical JSON body and, when asked for, the ETag.
struct DbAnswer {
    int status = 200;
    std::string body;
    std::string etag;
};

// The realtime JSON tree on top of the node store: reads, writes with their pruning and server
// values, push keys, queries and conditional writes. Refusals throw DbError.
class RealtimeDatabase {
public:
    explicit RealtimeDatabase(NodeStore& store) : store_(store) {}

    DbAnswer get(const DbPath& path, const Query& query, bool withETag);
    DbAnswer put(const DbPath& path, const std::string& body, const std::optional<std::string>& ifMatch);
    DbAnswer patch(const DbPath& path, const std::string& body, const std::optional<std::string>& ifMatch);
    DbAnswer post(const DbPath& path, const std::string& body);
    DbAnswer remove(const DbPath& path, const std::optional<std::string>& ifMatch);

private:
    // One change of a PATCH: where (keys below the stored row) and the value in stored form.
    struct Change {
        std::vector<std::string> keys;
        nlohmann::json value;
    };

    static void refuseWholeFolder(const DbPath& path);
    std::string readText(const DbPath& path);
    nlohmann::json readTree(const DbPath& path);
    DbAnswer shallow(const DbPath& path);
    // Applies the changes to the row holding `path` (depth 2 or more) inside the writer's transaction;
    // answers 412 without writing when if-match names another tag.
    static DbAnswer applyChanges(NodeStore::Transaction& transaction, const DbPath& path, const std::vector<Change>& changes,
                                 const std::optional<std::string>& ifMatch, std::string answerBody);
    static std::string nodeTextInRow(const std::optional<std::string>& rowText, const DbPath& path);

    NodeStore& store_;
    PushKeyGenerator pushKeys_;
};

}  // namespace farmserver
