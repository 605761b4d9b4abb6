#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace orvo {

// A row field holds a value of a kind no conversion accepts (an object or an array where a number or
// a text belongs). The loader reports it with the table's name and the row's id and drops the row.
class RowValueError : public std::runtime_error {
public:
    RowValueError(std::string field, const std::string& message)
        : std::runtime_error(message), field_(std::move(field)) {}
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

}  // namespace orvo
