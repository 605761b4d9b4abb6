#pragma once

#include <string>

namespace orvo {

// One fault the screen check found on a picture: which picture, which rule it breaks, and the objects.
struct ScreenFinding {
    std::string picture;
    std::string rule;
    std::string objects;
    // Where it is and by how much, for the reader; empty when the rule needs none.
    std::string detail;

    // "<picture>: <rule>: <objects> (<detail>)", one line.
    std::string line() const {
        return picture + ": " + rule + ": " + objects + (detail.empty() ? "" : " (" + detail + ")");
    }
    bool sameFault(const ScreenFinding& other) const {
        return picture == other.picture && rule == other.rule && objects == other.objects;
    }
};

}  // namespace orvo
