#pragma once

#include <string>
#include <vector>

namespace farmserver {

// A node of the database tree as a list of keys; the root has none. Parsed from a request path such
// as "/players/abc.json" or "/adverLogs/abc/.json"; bad keys or paths throw DbError (400).
class DbPath {
public:
    static constexpr std::size_t maxDepth = 32;
    static constexpr std::size_t maxKeyBytes = 768;

    DbPath() = default;
    explicit DbPath(std::vector<std::string> keys);

    // From the decoded URL path; the path must end in ".json".
    static DbPath fromRequestPath(const std::string& urlPath);
    // Appends a relative path "a/b" (a PATCH child name) to this one.
    DbPath joined(const std::string& relative) const;
    DbPath child(const std::string& key) const;

    static bool isValidKey(const std::string& key);
    // Throws DbError (400) when the key is not valid.
    static void checkKey(const std::string& key);

    const std::vector<std::string>& keys() const { return keys_; }
    std::size_t depth() const { return keys_.size(); }

private:
    std::vector<std::string> keys_;
};

}  // namespace farmserver
