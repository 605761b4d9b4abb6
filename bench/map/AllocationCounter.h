#pragma once

#include <cstddef>

namespace orvo::bench {

// Every byte the program has asked of operator new so far: the difference across a piece of code
// weighs what it allocates.
std::size_t allocatedBytes();

}  // namespace orvo::bench
