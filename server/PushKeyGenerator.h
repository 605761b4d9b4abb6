#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace farmserver {

// Push keys: 8 characters of time in milliseconds (base 64, most significant first) and 12 random
// ones; within one millisecond the random part counts up, so keys of one server sort in creation
// order. Not thread-safe: the database makes keys under its writer lock.
class PushKeyGenerator {
public:
    PushKeyGenerator();
    std::string next(std::int64_t nowMs);

private:
    static constexpr int randomLength = 12;
    void incrementRandom();

    std::mt19937_64 random_;
    std::int64_t lastMs_ = -1;
    std::array<int, randomLength> lastRandom_{};
};

}  // namespace farmserver
