#pragma once

#include <cstddef>

namespace platform {

// Bounds on what a reader accepts and a writer produces, so input from the network can neither
// exhaust the stack nor blow up in memory.
struct AmfLimits {
    // Bytes of one message or envelope.
    std::size_t maxInputBytes = 16u * 1024u * 1024u;
    // Arrays and objects inside one another.
    int maxDepth = 64;
    // Values of the result with every reference spelled out: references let a few bytes name the same
    // array many times, and whoever turns the result into JSON copies it each time.
    std::size_t maxExpandedValues = 2'000'000;
};

}  // namespace platform
