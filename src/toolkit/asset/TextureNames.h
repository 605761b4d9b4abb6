#pragma once

#include <array>
#include <string>

namespace orvo {

// Pictures exported from animation tools carry frame numbers and instance suffixes; callers name
// them by their plain names and look-ups try these spellings in order.
class TextureNames {
public:
    static std::array<std::string, 6> fallbacksBeforePrefixSearch(const std::string& name) {
        return {name, name + "0000", name + " instance 1", name + " instance 10000", name + ".png instance 1",
                name + ".png instance 10000"};
    }
    static std::string lastFallback(const std::string& name) { return name + ".png"; }
};

}  // namespace orvo
