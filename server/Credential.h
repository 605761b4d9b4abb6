#pragma once

#include <string>

namespace farmserver {

// The database secret that every request must carry as its "auth" parameter.
class Credential {
public:
    explicit Credential(std::string secret) : secret_(std::move(secret)) {}

    // Compares in time that depends only on the lengths, so the answer time tells nothing about
    // how much of a guess was right.
    bool matches(const std::string& candidate) const;

private:
    std::string secret_;
};

}  // namespace farmserver
