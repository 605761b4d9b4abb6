#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace farmserver {

// The form the tree keeps for changing a value read back from its canonical text: arrays turned back
// into objects keyed "0", "1", ..., with null slots, empty objects and nulls left out.
class WriteValue {
public:
    // Works in place on the value it is given; throws DbError (400) on a bad key.
    static nlohmann::json normalize(nlohmann::json value);
    static std::int64_t nowMs();

private:
    static nlohmann::json normalizeObject(nlohmann::json::object_t& object);
};

}  // namespace farmserver
