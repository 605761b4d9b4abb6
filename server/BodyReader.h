#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace farmserver {

// A request body read straight into the stored form's canonical text, in one pass without building
// a tree: keys checked, server values resolved, arrays treated as objects keyed "0", "1", ...,
// nulls and empty objects dropped. Bad input throws DbError (400).
class BodyReader {
public:
    struct Value {
        std::string text;  // canonical text; "null" when nothing is left
        bool isObject = false;       // an object or array with something left in it
        bool topIsObject = false;    // the body itself was a JSON object (possibly empty)
        // The top-level object's children (key, canonical text) after pruning; with top-level
        // paths (PATCH), null children are kept, since they delete.
        std::vector<std::pair<std::string, std::string>> children;
        // How many levels of keys each top-level child holds, and the whole value.
        std::vector<std::size_t> childKeyDepths;
        std::size_t keyDepth = 0;
    };

    // topKeysArePaths: the top-level keys are paths "a/b" (a PATCH body), checked by the caller.
    static Value read(const std::string& body, std::int64_t nowMs, bool topKeysArePaths);

private:
    static void checkNesting(const std::string& body);
};

}  // namespace farmserver
