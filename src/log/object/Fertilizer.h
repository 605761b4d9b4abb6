#pragma once

#include <cstdint>

namespace orvo {

// The fertiliser's harvest roll, shared by crop fields and fruit trees.
class Fertilizer {
public:
    Fertilizer() = delete;

    // 8 for one draw in a hundred, 6 for nine in a hundred, 4 otherwise. The result replaces the
    // harvest quantity rather than adding to it.
    static std::int64_t roll();
};

}  // namespace orvo
