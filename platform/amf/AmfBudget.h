#pragma once

#include <cstddef>

namespace platform {

// Counts what a read hands back with every reference spelled out, against AmfLimits'
// maxExpandedValues. Each value costs one, text one more per 32 bytes and a byte array one per byte
// (what copying it into JSON costs); a reference costs again what it names.
class AmfBudget {
public:
    explicit AmfBudget(std::size_t limit) : limit_(limit) {}

    // Throws AmfError once the total passes the limit.
    void spend(std::size_t cost);
    static std::size_t costOfText(std::size_t bytes) { return 1 + bytes / 32; }
    std::size_t spent() const { return spent_; }

private:
    std::size_t limit_;
    std::size_t spent_ = 0;
};

}  // namespace platform
