#pragma once

#include <string>

namespace farmserver {

// Entity tags of node values: a hash of the canonical text, so equal values give equal tags across
// restarts. An absent node has the tag "null_etag".
class ETag {
public:
    static std::string of(const std::string& canonicalText);
    // Compares a client's if-match value (quoted or not) with a tag.
    static bool matches(const std::string& ifMatch, const std::string& tag);
};

}  // namespace farmserver
