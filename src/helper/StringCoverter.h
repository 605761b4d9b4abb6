#pragma once

#include <optional>
#include <string>

namespace orvo {

// Gives missing or empty row texts the default their record class states.
class StringCoverter {
public:
    static StringCoverter& current();

    // str when it holds at least one character; toStr when it is none or empty.
    std::string nullTo(const std::optional<std::string>& str, const std::string& toStr) const;
};

}  // namespace orvo
