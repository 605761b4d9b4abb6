#pragma once

#include <stdexcept>
#include <string>

namespace farmserver {

// A request the database refuses; carries the HTTP status and the text of its {"error": ...} body.
class DbError : public std::runtime_error {
public:
    DbError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

}  // namespace farmserver
