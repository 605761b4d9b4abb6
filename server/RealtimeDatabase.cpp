/*
 * Maps a JSON tree onto rows keyed by folder, name and child, and picks the way to read or write
 * by the depth of the path. Reads assemble the node's canonical text, take the tag from it and
 * only then shape it for a shallow or filtered answer. Writes parse and check the body first, turn
 * it into Change values, and apply those inside one store transaction, where the if-match test and
 * the new tag are also worked out. The text "null" stands for an absent node throughout, so
 * deleting is writing "null".
 */
#include "RealtimeDatabase.h"

#include "BodyReader.h"
#include "CanonicalJson.h"
#include "DbError.h"
#include "ETag.h"
#include "TreeWalk.h"
#include "WriteValue.h"

#include <algorithm>
#include <map>

namespace farmserver {

namespace {

// Records are the nodes at this depth: /<folder>/<name>; their children are the stored rows.
constexpr std::size_t recordDepth = 2;

// These three index without a check: folderOf needs a path of depth 1 or more, nameOf 2 and
// childOf 3. Callers branch on the depth first.
const std::string& folderOf(const DbPath& path) { return path.keys()[0]; }
const std::string& nameOf(const DbPath& path) { return path.keys()[1]; }
const std::string& childOf(const DbPath& path) { return path.keys()[2]; }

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
    // A plain value or null is in the way. There is nothing below it to delete, but setting a
    // value replaces it with an object.
    if (!node.is_object()) {
        if (value.is_null()) {
            return;
        }
        node = nlohmann::json::object();
    }
    // operator[] inserts null for a missing key. If the recursion leaves it null, the erase below
    // takes it out again, so deleting a path that does not exist adds nothing.
    nlohmann::json& child = node[keys[index]];
    setAt(child, keys, index + 1, value);
    if (child.is_null()) {
        node.erase(keys[index]);
    }
    // Passes the pruning upwards: deleting a/b from {"a":{"b":1}} empties the inner object, which
    // becomes null, so "a" is erased and the outer object becomes null too.
    if (node.empty()) {
        node = nullptr;
    }
}

Query::Children childrenOf(const nlohmann::json& node) {
    Query::Children children;
    for (const auto& [key, child] : TreeWalk::children(node)) {
        children.emplace_back(key, *child);
    }
    return children;
}

// Equal lists count as prefixes of each other. The size test must come first, or std::equal would
// read past the end of the longer list.
bool isPrefix(const std::vector<std::string>& shorter, const std::vector<std::string>& longer) {
    return shorter.size() <= longer.size() && std::equal(shorter.begin(), shorter.end(), longer.begin());
}

// With the limit of 32 keys, a path of depth 3 leaves 29. The subtraction is unsigned, so the
// depth must not exceed maxDepth.
std::size_t keysLeftBelow(const DbPath& path) {
    return DbPath::maxDepth - path.depth();
}

}  // namespace

RealtimeDatabase::Change RealtimeDatabase::makeChange(const DbPath& target, std::string text, bool isObject,
                                                     std::vector<std::pair<std::string, std::string>> childTexts) {
    // The keys are kept relative to the record: the target /a/b/c/d gives [c, d]. The target must
    // therefore have at least two keys.
    Change change{{target.keys().begin() + recordDepth, target.keys().end()}, std::move(text), isObject, std::move(childTexts), {}};
    // Only a change inside a row has to be merged as JSON; whole records and whole rows are stored
    // from their text. For a deep delete the value stays null, which setAt takes as the order to
    // delete.
    if (change.keys.size() > 1 && change.text != "null") {
        change.value = WriteValue::normalize(parseStored(change.text));
    }
    return change;
}

// put, patch and remove call this first because applyChange needs both a folder and a name.
void RealtimeDatabase::refuseWholeFolder(const DbPath& path) {
    if (path.depth() < recordDepth) {
        throw DbError(400, "Writing the root or a whole top-level folder is not allowed; write one of its children.");
    }
}

std::string RealtimeDatabase::recordText(const std::vector<StoredRow>& rows) {
    // A record holding a plain value is a single row under the wholeNode marker; a record with
    // children has one row for each child.
    if (rows.size() == 1 && rows.front().child == NodeStore::wholeNode) {
        return rows.front().text;
    }
    std::vector<CanonicalJson::Child> children;
    children.reserve(rows.size());
    for (const auto& row : rows) {
        if (row.child != NodeStore::wholeNode) {
            children.emplace_back(row.child, row.text);
        }
    }
    return CanonicalJson::compose(std::move(children));
}

// At depth 3 the row is the node, so its text is returned without parsing. For /a/b/c/d/e the row
// of c is parsed and the search starts at key index 3, following d and then e.
std::string RealtimeDatabase::textInChildRow(const std::optional<std::string>& rowText, const DbPath& path) {
    if (!rowText) {
        return "null";
    }
    if (path.depth() == recordDepth + 1) {
        return *rowText;
    }
    const nlohmann::json row = parseStored(*rowText);
    const nlohmann::json* node = TreeWalk::find(row, path.keys(), recordDepth + 1);
    return node == nullptr ? "null" : CanonicalJson::dump(*node);
}

std::string RealtimeDatabase::textAbove(const std::vector<StoredRow>& rows, std::size_t depth) {
    // Groups the rows by folder and then by record, so each record is composed from its own rows
    // before the folders are composed from the records. Three rows a/x/1, a/x/2 and a/y/1 give
    // folder a with record x of two rows and y of one.
    std::map<std::string, std::map<std::string, std::vector<StoredRow>>> records;
    for (const auto& row : rows) {
        records[row.folder][row.name].push_back(row);
    }
    std::vector<CanonicalJson::Child> folders;
    for (const auto& [folder, names] : records) {
        std::vector<CanonicalJson::Child> children;
        for (const auto& [name, recordRows] : names) {
            children.emplace_back(name, recordText(recordRows));
        }
        folders.emplace_back(folder, CanonicalJson::compose(std::move(children)));
    }
    // At depth 1 the rows come from a single folder, so there is at most one entry, and its text
    // is the answer without the folder's own key around it.
    if (depth == 1) {
        return folders.empty() ? "null" : folders.front().second;
    }
    return CanonicalJson::compose(std::move(folders));
}

// Writes address a folder at the least (a push into it), never the root.
std::string RealtimeDatabase::currentText(NodeStore::Transaction& transaction, const DbPath& path) {
    // Reads through the open transaction, so before the changes it gives the state to test
    // if-match against, and after them the state to tag.
    if (path.depth() < recordDepth) {
        return textAbove(transaction.folder(folderOf(path)), path.depth());
    }
    if (path.depth() == recordDepth) {
        return recordText(transaction.node(folderOf(path), nameOf(path)));
    }
    return textInChildRow(transaction.child(folderOf(path), nameOf(path), childOf(path)), path);
}

std::string RealtimeDatabase::readText(const DbPath& path) {
    if (path.depth() > recordDepth) {
        return textInChildRow(store_.readChild(folderOf(path), nameOf(path), childOf(path)), path);
    }
    if (path.depth() == recordDepth) {
        return recordText(store_.readNode(folderOf(path), nameOf(path)));
    }
    // The root has no keys, so it has to be told apart before folderOf is called.
    return textAbove(path.depth() == 0 ? store_.readAll() : store_.readFolder(folderOf(path)), path.depth());
}

DbAnswer RealtimeDatabase::shallow(const std::string& text) {
    const nlohmann::json node = parseStored(text);
    if (!node.is_object() && !node.is_array()) {
        // A plain value has no children to abbreviate and is answered whole. For
        // {"a":{"b":1},"c":2} the answer is {"a":true,"c":true}. The tag is left empty for get to
        // fill in.
        return {200, text, ""};
    }
    std::vector<CanonicalJson::Child> children;
    for (const auto& [key, child] : TreeWalk::children(node)) {
        children.emplace_back(key, "true");
    }
    return {200, CanonicalJson::composeObject(std::move(children)), ""};
}

DbAnswer RealtimeDatabase::get(const DbPath& path, const Query& query, const TagHeaders& tags) {
    // One read serves the answer and its tag, so both describe the same state.
    std::string text = readText(path);
    // Taken from the full text before any shaping, so shallow and filtered answers carry the tag
    // of the whole node. An ifNoneMatch header makes wanted() true, so the comparison below has a
    // computed tag.
    const std::string tag = tags.wanted() ? ETag::of(text) : std::string();
    if (tags.ifNoneMatch && ETag::matches(*tags.ifNoneMatch, tag)) {
        return {304, "", tag};
    }
    DbAnswer answer;
    if (query.shallow()) {
        answer = shallow(text);
    } else if (query.filters()) {
        const nlohmann::json node = parseStored(text);
        answer.body = node.is_object() || node.is_array() ? query.apply(childrenOf(node)) : text;
    } else {
        answer.body = text;
    }
    answer.etag = tag;
    return answer;
}

// Only the first two keys of path are used; where the change lands inside the record comes from
// change.keys.
void RealtimeDatabase::applyChange(NodeStore::Transaction& transaction, const DbPath& path, const Change& change) {
    const std::string& folder = folderOf(path);
    const std::string& name = nameOf(path);
    const bool deletes = change.text == "null";
    if (change.keys.empty()) {
        // The old rows go first, so children missing from the new value do not linger. With "null"
        // nothing is put back and the record is gone.
        transaction.eraseNode(folder, name);
        if (change.isObject) {
            for (const auto& [child, text] : change.childTexts) {
                transaction.put(folder, name, child, text);
            }
        } else if (!deletes) {
            transaction.put(folder, name, NodeStore::wholeNode, change.text);
        }
        return;
    }
    const std::string& child = change.keys.front();
    // Skipped for deletes: removing a child below a plain value must leave that value standing.
    if (!deletes) {
        transaction.erase(folder, name, NodeStore::wholeNode);  // a plain value becomes an object
    }
    if (change.keys.size() == 1) {
        if (deletes) {
            transaction.erase(folder, name, child);
        } else {
            transaction.put(folder, name, child, change.text);
        }
        return;
    }
    // Below the row level the row is read, altered and stored again, so its other contents
    // survive.
    const auto rowText = transaction.child(folder, name, child);
    nlohmann::json row = rowText ? WriteValue::normalize(parseStored(*rowText)) : nlohmann::json();
    // Starts at index 1 because keys[0] names the row itself. With keys [a, b, c], value 5 and row
    // a holding {"x":1}, the row becomes {"x":1,"b":{"c":5}}.
    setAt(row, change.keys, 1, change.value);
    // Pruning may have emptied the row; erasing it keeps "null" from being stored as a child.
    if (row.is_null()) {
        transaction.erase(folder, name, child);
    } else {
        transaction.put(folder, name, child, CanonicalJson::dump(row));
    }
}

// Has to run after the changes and inside their transaction. It reads the node again, a cost
// spared when no tag is wanted.
std::string RealtimeDatabase::tagAfterWrite(NodeStore::Transaction& transaction, const DbPath& path, const TagHeaders& tags) {
    return tags.wanted() ? ETag::of(currentText(transaction, path)) : std::string();
}

DbAnswer RealtimeDatabase::write(const DbPath& path, const std::vector<Change>& changes, const TagHeaders& tags, std::string answerBody) {
    return store_.write([&](NodeStore::Transaction& transaction) -> DbAnswer {
        // Compared inside the transaction that does the writing, so the state tested is the state
        // changed. A mismatch returns before the first change, with the current text and tag for
        // the client to start again from.
        if (tags.ifMatch) {
            std::string current = currentText(transaction, path);
            const std::string tag = ETag::of(current);
            if (!ETag::matches(*tags.ifMatch, tag)) {
                return {412, std::move(current), tag};
            }
        }
        for (const auto& change : changes) {
            applyChange(transaction, path, change);
        }
        return {200, std::move(answerBody), tagAfterWrite(transaction, path, tags)};
    });
}

void RealtimeDatabase::checkKeyDepth(std::size_t keyDepth, std::size_t keysLeft) {
    // At path depth 30 two keys are left, so data three keys deep is refused; at depth 29 it just
    // fits.
    if (keyDepth > keysLeft) {
        throw DbError(400, "Data is nested too deeply (a path holds at most 32 keys).");
    }
}

DbAnswer RealtimeDatabase::put(const DbPath& path, const std::string& body, const TagHeaders& tags) {
    refuseWholeFolder(path);
    BodyReader::Value value = BodyReader::read(body, WriteValue::nowMs(), false);
    checkKeyDepth(value.keyDepth, keysLeftBelow(path));
    // Copied before makeChange moves the text away, because the answer repeats the value written.
    std::string answerBody = value.text;
    const std::vector<Change> changes{makeChange(path, std::move(value.text), value.isObject, std::move(value.children))};
    return write(path, changes, tags, std::move(answerBody));
}

DbAnswer RealtimeDatabase::patch(const DbPath& path, const std::string& body, const TagHeaders& tags) {
    refuseWholeFolder(path);
    BodyReader::Value value = BodyReader::read(body, WriteValue::nowMs(), true);
    if (!value.topIsObject) {
        throw DbError(400, "Invalid data; a PATCH body must be a JSON object.");
    }
    std::vector<Change> changes;
    for (std::size_t i = 0; i < value.children.size(); ++i) {
        const auto& [name, text] = value.children[i];
        const DbPath target = path.joined(name);
        // childKeyDepths runs parallel to children, and the room left is counted from the joined
        // target, not from the patched node.
        checkKeyDepth(value.childKeyDepths[i], keysLeftBelow(target));
        changes.push_back(makeChange(target, text, !text.empty() && (text.front() == '{' || text.front() == '['), {}));
    }
    // Sorting places every path that extends another in one run right after it, so comparing
    // neighbours finds any overlap: [a], [a, b], [b] fails on the first pair. Two equal paths are
    // caught the same way. Without this check the result would depend on the order of the changes.
    std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.keys < b.keys; });
    for (std::size_t i = 1; i < changes.size(); ++i) {
        if (isPrefix(changes[i - 1].keys, changes[i].keys)) {
            throw DbError(400, "Invalid data; PATCH names overlapping paths.");
        }
    }
    // The children still hold their texts here, since makeChange was given copies.
    return write(path, changes, tags, CanonicalJson::composeObject(std::move(value.children)));
}

DbAnswer RealtimeDatabase::post(const DbPath& path, const std::string& body, const TagHeaders& tags) {
    if (path.depth() == 0) {
        throw DbError(400, "Pushing at the root is not allowed; push into a folder.");
    }
    // Leaves room for the push key, and keeps the subtraction of 1 below from wrapping around.
    if (path.depth() >= DbPath::maxDepth) {
        throw DbError(400, "Path is too deep (at most 32 keys).");
    }
    BodyReader::Value value = BodyReader::read(body, WriteValue::nowMs(), false);
    checkKeyDepth(value.keyDepth, keysLeftBelow(path) - 1);
    return store_.write([&](NodeStore::Transaction& transaction) {
        // The key is made under the writer lock so keys follow the order of the writes.
        const std::string key = pushKeys_.next(WriteValue::nowMs());
        const DbPath target = path.child(key);
        // A push into a folder makes the new key the record's name, leaving no keys below it; a
        // push into /a/b makes the new key a row of record b. Taking the record from target covers
        // both, as path alone may have no name.
        const DbPath record({folderOf(target), nameOf(target)});
        applyChange(transaction, record, makeChange(target, std::move(value.text), value.isObject, std::move(value.children)));
        return DbAnswer{200, CanonicalJson::composeObject({{"name", CanonicalJson::quote(key)}}), tagAfterWrite(transaction, path, tags)};
    });
}

DbAnswer RealtimeDatabase::remove(const DbPath& path, const TagHeaders& tags) {
    refuseWholeFolder(path);
    // The same route as a put of null, so deleting an absent node also answers 200 with "null".
    const std::vector<Change> changes{makeChange(path, "null", false, {})};
    return write(path, changes, tags, "null");
}

}  // namespace farmserver
