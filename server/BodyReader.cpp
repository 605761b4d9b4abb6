/*
 * Turns a request body into canonical text while the parser runs, keeping finished text instead of
 * a JSON tree. read() first scans the raw body for nesting, then lets the parser drive
 * CanonicalSax. An opening bracket pushes a Frame, and a scalar goes through emit() into the
 * innermost one. A closing bracket pops its frame, composes the children's text and hands that to
 * the parent by the same emit(). Once no frame is left, the value becomes the result.
 */
#include "BodyReader.h"

#include "CanonicalJson.h"
#include "DbError.h"
#include "DbPath.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace farmserver {

namespace {

constexpr const char* serverValueKey = ".sv";
// A little slack over the tree's depth so that the exact limit is reported by the caller.
constexpr int nestingLimit = static_cast<int>(DbPath::maxDepth) + 2;

// The nlohmann SAX interface: each finished value is handed to the open object or array above it.
class CanonicalSax {
public:
    using json = nlohmann::json;

    CanonicalSax(std::int64_t nowMs, bool topKeysArePaths) : nowMs_(nowMs), topKeysArePaths_(topKeysArePaths) {}

    bool null() { return emit("null", 0); }
    bool boolean(bool value) { return emit(value ? "true" : "false", 0); }
    bool number_integer(json::number_integer_t value) { return emitNumber(value); }
    bool number_unsigned(json::number_unsigned_t value) { return emitNumber(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return emit(json(value).dump(), 0); }
    bool string(json::string_t& value) { return emit(CanonicalJson::quote(value), 0); }
    bool binary(json::binary_t&) { throw DbError(400, "Invalid data."); }

    bool start_object(std::size_t) { return open(false); }
    bool start_array(std::size_t) { return open(true); }
    bool key(json::string_t& key) {
        Frame& frame = frames_.back();
        // The server value key skips checkKey() at any level and marks the object for the test in
        // close(). With one frame open the key belongs to the top level, where a path such as
        // "a/b" must pass unchecked.
        if (key == serverValueKey) {
            frame.serverValue = true;
        } else if (!(topKeysArePaths_ && frames_.size() == 1)) {
            DbPath::checkKey(key);
        }
        // The key waits in its own frame, so objects opened for its value cannot overwrite it.
        frame.pendingKey = key;
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        throw DbError(400, "Invalid data; couldn't parse JSON object, array, or value.");
    }

    BodyReader::Value result() { return std::move(result_); }

private:
    struct Frame {
        bool isArray = false;
        bool serverValue = false;
        std::size_t nextIndex = 0;
        // Counts dropped nulls too, unlike children, so key depth reflects the body as sent.
        std::size_t keyCount = 0;
        std::size_t deepestChild = 0;
        std::string pendingKey;
        std::vector<CanonicalJson::Child> children;
        std::vector<std::size_t> childKeyDepths;
    };

    template <typename Number>
    bool emitNumber(Number value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return emit(std::string(digits, end), 0);
    }

    bool open(bool isArray) {
        frames_.emplace_back();
        frames_.back().isArray = isArray;
        return true;
    }

    bool close() {
        Frame frame = std::move(frames_.back());
        // The frame must be popped before finish(), so that emit() finds the parent on top and not
        // the object being closed.
        frames_.pop_back();
        const bool atTop = frames_.empty();
        if (frame.serverValue) {
            // Children hold canonical text, hence the quotes in the comparison. keyCount catches
            // what children alone would miss: {".sv":"timestamp","a":null} has one child but two
            // keys.
            if (frame.children.size() != 1 || frame.keyCount != 1 || frame.children.front().second != "\"timestamp\"") {
                throw DbError(400, "Invalid data; unknown server value.");
            }
            // The time replaces the object as a plain number would: no key depth, no children, and
            // topIsObject stays false.
            return finish(std::to_string(nowMs_), 0, atTop, Frame{});
        }
        if (atTop) {
            result_.topIsObject = !frame.isArray;
        }
        // For {"a":{"b":1}} the inner object has depth 1 and the outer one 2; an empty object or
        // array has 0.
        const std::size_t keyDepth = frame.keyCount == 0 ? 0 : frame.deepestChild + 1;
        // compose() gets a copy of the children, because finish() still moves the originals into
        // the result at the top.
        std::string text = CanonicalJson::compose(frame.children);
        return finish(std::move(text), keyDepth, atTop, std::move(frame));
    }

    bool finish(std::string text, std::size_t keyDepth, bool atTop, Frame frame) {
        if (!atTop) {
            return emit(std::move(text), keyDepth);
        }
        result_.isObject = text != "null" && text != "{}" && !frame.children.empty();
        result_.text = std::move(text);
        result_.keyDepth = keyDepth;
        result_.children = std::move(frame.children);
        result_.childKeyDepths = std::move(frame.childKeyDepths);
        return true;
    }

    bool emit(std::string text, std::size_t keyDepth) {
        // No open frame means the body is a single scalar, so there are no children to record.
        if (frames_.empty()) {
            result_.text = std::move(text);
            result_.keyDepth = keyDepth;
            return true;
        }
        Frame& frame = frames_.back();
        // The index advances for nulls as well, so [1,null,3] keeps the keys "0" and "2" after the
        // null is dropped.
        std::string key = frame.isArray ? std::to_string(frame.nextIndex++) : std::move(frame.pendingKey);
        ++frame.keyCount;
        frame.deepestChild = std::max(frame.deepestChild, keyDepth);
        const bool keepsNull = topKeysArePaths_ && frames_.size() == 1;
        if (text != "null" || keepsNull) {
            frame.children.emplace_back(std::move(key), std::move(text));
            // Kept in step with children: the same position in both lists describes the same
            // child.
            frame.childKeyDepths.push_back(keyDepth);
        } else if (frame.serverValue) {
            throw DbError(400, "Invalid data; unknown server value.");
        }
        return true;
    }

    std::int64_t nowMs_;
    bool topKeysArePaths_;
    std::vector<Frame> frames_;
    BodyReader::Value result_;
};

}  // namespace

// Runs before parsing, so a body nested too deeply is refused before any frame is built. Brackets
// inside strings do not count, and tracking escapes keeps \" from ending a string early. Surplus
// closing brackets can take the depth below zero; the parser rejects such a body afterwards.
void BodyReader::checkNesting(const std::string& body) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : body) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > nestingLimit) {
                throw DbError(400, "Data is nested too deeply (a path holds at most 32 keys).");
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

BodyReader::Value BodyReader::read(const std::string& body, std::int64_t nowMs, bool topKeysArePaths) {
    checkNesting(body);
    CanonicalSax sax(nowMs, topKeysArePaths);
    if (!nlohmann::json::sax_parse(body, &sax)) {
        throw DbError(400, "Invalid data; couldn't parse JSON object, array, or value.");
    }
    return sax.result();
}

}  // namespace farmserver
