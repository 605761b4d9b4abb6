#pragma once

#include <stdexcept>

namespace platform {

// Malformed or over-large AMF input, or a value that cannot be written. The message says what and
// where; it never holds the input itself.
class AmfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
