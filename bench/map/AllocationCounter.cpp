#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

// The program's operator new counts what it hands out. It lives apart from the code it weighs so
// that no call is inlined across the pair.
namespace {
std::size_t allocated = 0;
}

void* operator new(std::size_t size) {
    allocated += size;
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace orvo::bench {

std::size_t allocatedBytes() { return allocated; }

}  // namespace orvo::bench
