#pragma once

#include <functional>
#include <random>
#include <vector>

namespace orvo {

// The game's source of uniform random numbers in [0, 1); a probability passes when it is greater
// than a draw. Every instance draws from the one process-wide source, so that tests can install a
// source of their own and make every draw of the game repeatable.
class RandomGenerator {
public:
    using Source = std::function<double()>;

    // The shared instance of the game's helpers.
    static RandomGenerator& current();

    double random();
    // Replaces the process-wide source; an empty source restores the generator's own.
    static void setSource(Source source);

    // `num` distinct integers from fromIdx to toIdx inclusive, in the order drawn; an empty list for
    // a negative num. Throws std::invalid_argument for num 0 or for more than the range holds.
    std::vector<int> makeUniqueIndices(int fromIdx, int toIdx, int num);

private:
    static std::mt19937& engine();
    static Source& source();
};

}  // namespace orvo
