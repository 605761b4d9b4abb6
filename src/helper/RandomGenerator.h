#pragma once

#include <functional>
#include <random>
#include <vector>

namespace orvo {

// The game's source of uniform random numbers in [0, 1); a probability passes when it is greater
// than a draw. Tests install a source of their own to make draws repeatable.
class RandomGenerator {
public:
    using Source = std::function<double()>;

    static RandomGenerator& current();

    double random();
    // Replaces the source; an empty source restores the generator's own.
    void setSource(Source source);

    // `num` distinct integers from fromIdx to toIdx inclusive, in the order drawn; an empty list for
    // a negative num. Throws std::invalid_argument for num 0 or for more than the range holds.
    std::vector<int> makeUniqueIndices(int fromIdx, int toIdx, int num);

private:
    RandomGenerator();

    std::mt19937 engine_;
    Source source_;
};

}  // namespace orvo
