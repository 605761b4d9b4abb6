#pragma once

#include <cstdint>

namespace platform {

// The codes KeyboardEvent reports for the keys without a character (characters report their own code).
struct KeyCodes {
    static constexpr std::int32_t kHome = 0x4000004A;
};

}  // namespace platform
