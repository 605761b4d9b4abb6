#include "RealtimeDatabase.h"

#include "CanonicalJson.h"
#include "DbError.h"
#include "ETag.h"
#include "TreeWalk.h"
#include "WriteValue.h"

#include <algorithm>
#include <map>

namespace farmserver {

namespace {

// Rows hold the nodes at this depth: /<folder>/<name>.
constexpr std::size_t rowDepth = 2;

const std::string& folderOf(const DbPath& path) { return path.keys()[0]; }
const std::string& nameOf(const DbPath& path) { return path.keys()[1]; }

nlohmann::json parseStored(const std::string& text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        throw DbError(500, "Stored data could not be read.");
    }
    return value;
}

// Sets (or, with null, deletes) the node under keys[index..] and prunes parents left empty.
void setAt(nlohmann::json& node, const std::vector<std::string>& keys, std::size_t index, const nlohmann::json& value) {
    if (index == keys.size()) {
        node = value;
        return;
    }
    if (!node.is_object()) {
        if (value.is_null()) {
            return;
        }
        node = nlohmann::json::object();
    }
    nlohmann::json& child = node[keys[index]];
    setAt(child, keys, index + 1, value);
    if (child.is_null()) {
        node.erase(keys[index]);
    }
    if (node.empty()) {
        node = nullptr;
    }
}

std::vector<std::string> keysBelowRow(const DbPath& path) {
    return {path.keys().begin() + rowDepth, path.keys().end()};
}

bool isPrefix(const std::vector<std::string>& shorter, const std::vector<std::string>& longer) {
    return shorter.size() <= longer.size() && std::equal(shorter.begin(), shorter.end(), longer.begin());
}

std::size_t keysLeftBelow(const DbPath& path) {
    return DbPath::maxDepth - path.depth();
}

}  // namespace

void RealtimeDatabase::refuseWholeFolder(const DbPath& path) {
    if (path.depth() < rowDepth) {
        throw DbError(400, "Writing the root or a whole top-level folder is not allowed; write one of its children.");
    }
}

std::string RealtimeDatabase::nodeTextInRow(const std::optional<std::string>& rowText, const DbPath& path) {
    if (!rowText) {
        return "null";
    }
    if (path.depth() == rowDepth) {
        return *rowText;
    }
    const nlohmann::json row = parseStored(*rowText);
    const nlohmann::json* node = TreeWalk::find(row, path.keys(), rowDepth);
    return node == nullptr ? "null" : CanonicalJson::dump(*node);
}

std::string RealtimeDatabase::readText(const DbPath& path) {
    if (path.depth() >= rowDepth) {
        return nodeTextInRow(store_.readRow(folderOf(path), nameOf(path)), path);
    }
    const auto rows = path.depth() == 0 ? store_.readAll() : store_.readFolder(folderOf(path));
    std::map<std::string, std::vector<CanonicalJson::Child>> byFolder;
    for (const auto& row : rows) {
        byFolder[row.folder].emplace_back(row.name, row.text);
    }
    if (path.depth() == 1) {
        return byFolder.empty() ? "null" : CanonicalJson::compose(std::move(byFolder.begin()->second));
    }
    std::vector<CanonicalJson::Child> folders;
    for (auto& [folder, children] : byFolder) {
        folders.emplace_back(folder, CanonicalJson::compose(std::move(children)));
    }
    return CanonicalJson::compose(std::move(folders));
}

nlohmann::json RealtimeDatabase::readTree(const DbPath& path) {
    if (path.depth() >= rowDepth) {
        const auto rowText = store_.readRow(folderOf(path), nameOf(path));
        if (!rowText) {
            return nullptr;
        }
        const nlohmann::json row = parseStored(*rowText);
        const nlohmann::json* node = TreeWalk::find(row, path.keys(), rowDepth);
        return node == nullptr ? nlohmann::json() : *node;
    }
    nlohmann::json tree;
    const auto rows = path.depth() == 0 ? store_.readAll() : store_.readFolder(folderOf(path));
    for (const auto& row : rows) {
        nlohmann::json& slot = path.depth() == 0 ? tree[row.folder][row.name] : tree[row.name];
        slot = parseStored(row.text);
    }
    return tree;
}

DbAnswer RealtimeDatabase::shallow(const DbPath& path) {
    const nlohmann::json node = readTree(path);
    if (!node.is_object() && !node.is_array()) {
        return {200, CanonicalJson::dump(node), ""};
    }
    std::vector<CanonicalJson::Child> children;
    for (const auto& [key, child] : TreeWalk::children(node)) {
        children.emplace_back(key, "true");
    }
    return {200, CanonicalJson::composeObject(std::move(children)), ""};
}

DbAnswer RealtimeDatabase::get(const DbPath& path, const Query& query, bool withETag) {
    DbAnswer answer;
    if (query.shallow()) {
        answer = shallow(path);
    } else if (query.filters()) {
        const nlohmann::json node = readTree(path);
        if (node.is_object() || node.is_array()) {
            Query::Children children;
            for (const auto& [key, child] : TreeWalk::children(node)) {
                children.emplace_back(key, *child);
            }
            answer.body = query.apply(std::move(children));
        } else {
            answer.body = CanonicalJson::dump(node);
        }
    } else {
        answer.body = readText(path);
    }
    if (withETag) {
        answer.etag = ETag::of(query.shallow() || query.filters() ? readText(path) : answer.body);
    }
    return answer;
}

DbAnswer RealtimeDatabase::applyChanges(NodeStore::Transaction& transaction, const DbPath& path, const std::vector<Change>& changes,
                                        const std::optional<std::string>& ifMatch, std::string answerBody) {
    const std::optional<std::string> rowText = transaction.row(folderOf(path), nameOf(path));
    if (ifMatch) {
        std::string current = nodeTextInRow(rowText, path);
        const std::string tag = ETag::of(current);
        if (!ETag::matches(*ifMatch, tag)) {
            return {412, std::move(current), tag};
        }
    }
    nlohmann::json row = rowText ? WriteValue::normalize(parseStored(*rowText), 0, DbPath::maxDepth - rowDepth) : nlohmann::json();
    for (const auto& change : changes) {
        setAt(row, change.keys, 0, change.value);
    }
    if (row.is_null()) {
        transaction.erase(folderOf(path), nameOf(path));
    } else {
        transaction.put(folderOf(path), nameOf(path), CanonicalJson::dump(row));
    }
    return {200, std::move(answerBody), ""};
}

DbAnswer RealtimeDatabase::put(const DbPath& path, const std::string& body, const std::optional<std::string>& ifMatch) {
    refuseWholeFolder(path);
    const nlohmann::json value = WriteValue::normalize(WriteValue::parse(body), WriteValue::nowMs(), keysLeftBelow(path));
    const std::vector<Change> changes{{keysBelowRow(path), value}};
    return store_.write([&](NodeStore::Transaction& transaction) {
        return applyChanges(transaction, path, changes, ifMatch, CanonicalJson::dump(value));
    });
}

DbAnswer RealtimeDatabase::patch(const DbPath& path, const std::string& body, const std::optional<std::string>& ifMatch) {
    refuseWholeFolder(path);
    const nlohmann::json parsed = WriteValue::parse(body);
    if (!parsed.is_object()) {
        throw DbError(400, "Invalid data; a PATCH body must be a JSON object.");
    }
    const std::int64_t now = WriteValue::nowMs();
    std::vector<Change> changes;
    std::vector<CanonicalJson::Child> written;
    for (const auto& [name, child] : parsed.items()) {
        const DbPath target = path.joined(name);
        changes.push_back({keysBelowRow(target), WriteValue::normalize(child, now, keysLeftBelow(target))});
        written.emplace_back(name, CanonicalJson::dump(changes.back().value));
    }
    std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.keys < b.keys; });
    for (std::size_t i = 1; i < changes.size(); ++i) {
        if (isPrefix(changes[i - 1].keys, changes[i].keys)) {
            throw DbError(400, "Invalid data; PATCH names overlapping paths.");
        }
    }
    return store_.write([&](NodeStore::Transaction& transaction) {
        return applyChanges(transaction, path, changes, ifMatch, CanonicalJson::composeObject(written));
    });
}

DbAnswer RealtimeDatabase::post(const DbPath& path, const std::string& body) {
    if (path.depth() == 0) {
        throw DbError(400, "Pushing at the root is not allowed; push into a folder.");
    }
    if (path.depth() >= DbPath::maxDepth) {
        throw DbError(400, "Path is too deep (at most 32 keys).");
    }
    const std::int64_t now = WriteValue::nowMs();
    const nlohmann::json value = WriteValue::normalize(WriteValue::parse(body), now, keysLeftBelow(path) - 1);
    return store_.write([&](NodeStore::Transaction& transaction) {
        const std::string key = pushKeys_.next(WriteValue::nowMs());
        const DbPath target = path.child(key);
        const std::vector<Change> changes{{keysBelowRow(target), value}};
        return applyChanges(transaction, target, changes, std::nullopt, CanonicalJson::composeObject({{"name", CanonicalJson::quote(key)}}));
    });
}

DbAnswer RealtimeDatabase::remove(const DbPath& path, const std::optional<std::string>& ifMatch) {
    refuseWholeFolder(path);
    const std::vector<Change> changes{{keysBelowRow(path), nlohmann::json()}};
    return store_.write([&](NodeStore::Transaction& transaction) {
        return applyChanges(transaction, path, changes, ifMatch, "null");
    });
}

}  // namespace farmserver
