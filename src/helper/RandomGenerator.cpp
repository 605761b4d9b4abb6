/*
 * Supplies uniform draws, and distinct indices built from them. The engine and the replaceable
 * source are function-local statics, created on first use and shared by all instances. random()
 * asks an installed source first and falls back to the engine.
 */
#include "helper/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orvo {

RandomGenerator& RandomGenerator::current() {
    static RandomGenerator instance;
    return instance;
}

std::mt19937& RandomGenerator::engine() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

RandomGenerator::Source& RandomGenerator::source() {
    static Source source;
    return source;
}

double RandomGenerator::random() {
    if (source()) return source()();
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

// The parameter hides the accessor of the same name, so the call has to be qualified.
void RandomGenerator::setSource(Source source) { RandomGenerator::source() = std::move(source); }

std::vector<int> RandomGenerator::makeUniqueIndices(int fromIdx, int toIdx, int num) {
    if (num == 0) throw std::invalid_argument(" num > 0 ");
    // Widened before adding 1, so the largest int as toIdx does not overflow.
    long long rangeSize = static_cast<long long>(toIdx) + 1 - fromIdx;
    if (num > rangeSize) throw std::invalid_argument(" toIdx - fromIdx >\t num");
    std::vector<int> indices;
    if (num < 0) return indices;
    // Redrawing until distinct keeps the order of the draws, which callers show as it comes.
    while (static_cast<int>(indices.size()) < num) {
        int drawn = fromIdx + static_cast<int>(std::floor(random() * static_cast<double>(rangeSize)));
        // A draw of 1 from an installed source would land one past toIdx.
        drawn = std::min(drawn, toIdx);
        // An installed source has to vary: with a constant one, the loop never finds a second
        // index.
        if (std::find(indices.begin(), indices.end(), drawn) == indices.end()) indices.push_back(drawn);
    }
    return indices;
}

}  // namespace orvo
