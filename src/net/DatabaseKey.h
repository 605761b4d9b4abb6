#pragma once

#include <string>
#include <string_view>

namespace orvo {

// The database's rules for one key of a REST path. Ids and keys that reach a path come from the
// local store, from other players' data or from answers of the database itself, so each one is
// checked before use: a key holding "/" could steer a write into another player's record, and an
// empty key would address the whole folder above it.
class DatabaseKey {
public:
    DatabaseKey() = delete;

    static constexpr std::size_t MAX_BYTES = 768;

    // Empty when the key is usable; otherwise what is wrong with it (the key itself is not quoted,
    // so the message is safe to log).
    static std::string problem(std::string_view key);
    static bool isValid(std::string_view key) { return problem(key).empty(); }

    // The key as a log line may quote it: a key from outside can hold anything, so bytes other than
    // letters, digits, "-" and "_" show as "?" and a long key is cut after 40 bytes.
    static std::string printable(std::string_view key);

    // The key as it goes into a URL: every byte outside the unreserved set percent-encoded, so a
    // "?", "&" or "%" inside a valid key stays part of the key.
    static std::string encode(std::string_view key);
};

}  // namespace orvo
