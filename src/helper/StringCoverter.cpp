/*
 * Replaces a missing or empty text with the given fallback and returns other text unchanged.
 */
#include "helper/StringCoverter.h"

namespace orvo {

StringCoverter& StringCoverter::current() {
    static StringCoverter instance;
    return instance;
}

std::string StringCoverter::nullTo(const std::optional<std::string>& str, const std::string& toStr) const {
    return str && !str->empty() ? *str : toStr;
}

}  // namespace orvo
