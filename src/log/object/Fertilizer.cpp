/*
 * Scales a random draw by 100, drops the fraction and picks the quantity: 0.057 becomes 5 and
 * gives 6.
 */
#include "log/object/Fertilizer.h"

#include "helper/RandomGenerator.h"

namespace orvo {

std::int64_t Fertilizer::roll() {
    const auto r = static_cast<int>(RandomGenerator::current().random() * 100.0);
    if (r == 0) return 8;
    if (r < 10) return 6;
    return 4;
}

}  // namespace orvo
