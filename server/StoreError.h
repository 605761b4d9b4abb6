#pragma once

#include <stdexcept>

namespace farmserver {

// A storage failure (cannot open, not a database, disk full...). Never carries data or secrets.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace farmserver
